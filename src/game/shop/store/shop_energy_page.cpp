/*
 * Withdraws the energy page from its shop tab before the store is initialised and returns it
 * afterwards. Both steps act on the page's object and on its tab's panel list, and the tab is
 * refreshed after the list changes. Panels other than the energy page are left untouched.
 */
#include "game/shop/store/shop_energy_page.h"

#include <algorithm>

#include "game/shop/store/shop_controller.h"

namespace zarv {

bool EnergyCargoCapacityShopVisibilityUI::IsEnergyPage() const {
    return uIShopPanelCurrency && uIShopPanelCurrency->Configs().panelName == ShopPanelNames::Energy;
}

void EnergyCargoCapacityShopVisibilityUI::BeforeInitialize() {
    if (!IsEnergyPage()) return;
    GetObject().SetActive(false);
    UIShopTab* tab = uIShopPanelCurrency->OwnTab();
    if (!tab) return;
    tab->Remove(*uIShopPanelCurrency);
    tab->UpdateUI();
}

void EnergyCargoCapacityShopVisibilityUI::Initialize(EnergyCargoCapacity& store) {
    EnergyCargoCapacityUI::Initialize(store);
    if (!IsEnergyPage()) return;
    GetObject().SetActive(true);
    UIShopTab* tab = uIShopPanelCurrency->OwnTab();
    if (!tab) return;
    std::vector<UIShopPanel*>& pages = tab->Panels();
    // A page already in the list is not inserted again, so a repeated call leaves a single entry.
    if (std::ranges::find(pages, uIShopPanelCurrency.Get()) == pages.end()) InsertPage(pages, *uIShopPanelCurrency);
    tab->UpdateUI();
}

void EnergyCargoCapacityShopVisibilityUI::InsertPage(std::vector<UIShopPanel*>& pages, UIShopPanel& page) {
    const auto upgrades = std::ranges::find_if(
        pages, [](const UIShopPanel* other) { return other->Configs().panelName == ShopPanelNames::Upgrades; });
    pages.insert(upgrades, &page);
}

}  // namespace zarv
