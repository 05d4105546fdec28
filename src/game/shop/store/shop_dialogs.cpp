/*
 * Runs the shop's pop-up dialogs: two that offer currency when the player falls short, and one
 * that asks before a purchase goes through. Each adds its handlers to the shop events in OnEnable
 * and takes the same ones off in OnDisable, so a request event reaches a dialog only between the
 * two. A handler first prepares the dialog's item elements and then shows the view. The top-up
 * dialogs hide again on a purchase event, while the confirming dialog holds the caller's action
 * until a button runs or drops it. SetOfferManagerToElements has to come before a currency top-up
 * request, which offers no packs without the manager.
 */
#include "game/shop/store/shop_dialogs.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/iap_shop_events.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/economy/wallet/missing_currency.h"
#include "game/shop/store/iap_shop_manager.h"
#include "game/shop/store/offer_manager.h"

namespace zarv {

void UIShopTopUpBase::Initialise() {
    const ShopGlobalConfigs& configs = IAPShopManager::Configs();
    if (titleText) titleText->SetText(configs.topUpTitle);
    if (descriptionText) descriptionText->SetText(configs.topUpDescription);
}

// Both purchase events lead to Close, so a purchase by either means hides the dialog, whichever of
// the two top-up dialogs it is. Derived classes call this from their own OnEnable to keep that
// behaviour, and every Add here needs its matching Remove in OnDisable.
void UIShopTopUpBase::OnEnable() {
    if (exitButton) exitButton->OnClick.Add(this, &UIShopTopUpBase::Close);
    EventManager::IAPShop::OnIAPShopCurrencyPurchasedWithMoney.Add(this, &UIShopTopUpBase::Close);
    EventManager::IAPShop::OnIAPShopCurrencyPurchasedWithCurrency.Add(this, &UIShopTopUpBase::Close);
}

void UIShopTopUpBase::OnDisable() {
    if (exitButton) exitButton->OnClick.Remove(this, &UIShopTopUpBase::Close);
    EventManager::IAPShop::OnIAPShopCurrencyPurchasedWithMoney.Remove(this, &UIShopTopUpBase::Close);
    EventManager::IAPShop::OnIAPShopCurrencyPurchasedWithCurrency.Remove(this, &UIShopTopUpBase::Close);
}

void UIShopTopUpBase::Close() {
    if (uiView) uiView->Hide();
}

// --- with currency

void UIShopTopUpPurchaseWithCurrency::Describe(Fields& fields) {
    UIShopTopUpBase::Describe(fields);
    fields("panelConfigs", panelConfigs)("elements", elements);
}

void UIShopTopUpPurchaseWithCurrency::OnEnable() {
    UIShopTopUpBase::OnEnable();
    EventManager::IAPShop::OnIAPShopTopUpPurchaseWithCurrency.Add(
        this, &UIShopTopUpPurchaseWithCurrency::OnIAPShopTopUpPurchaseWithCurrency);
}

void UIShopTopUpPurchaseWithCurrency::OnDisable() {
    UIShopTopUpBase::OnDisable();
    EventManager::IAPShop::OnIAPShopTopUpPurchaseWithCurrency.Remove(
        this, &UIShopTopUpPurchaseWithCurrency::OnIAPShopTopUpPurchaseWithCurrency);
}

// The manager is kept as well as handed on, because a later top-up request looks up offer amounts
// through it. Every element that is set receives the manager, but only those sold for a currency
// are initialised here.
void UIShopTopUpPurchaseWithCurrency::SetOfferManagerToElements(OfferManager& offers) {
    offerManager = offers;
    for (const Ref<UIShopItemElementCurrency>& element : elements) {
        if (!element) continue;
        element->SetOfferManager(&offers);
        if (dynamic_cast<UIShopItemElementCurrencyWithCurrency*>(element.Get())) element->InitialiseUI();
    }
}

// Picks a pack for each cost the player can't cover and gives it the next free slot, in the order
// of the costs. The view opens only if at least one cost got a slot; otherwise the player is told
// what is missing and the view is left as it was.
void UIShopTopUpPurchaseWithCurrency::OnIAPShopTopUpPurchaseWithCurrency(std::vector<CurrencyAmount> costs) {
    _isShowable = false;
    // All elements are switched off first, so a slot filled by an earlier request doesn't stay
    // visible when this one needs fewer.
    for (const Ref<UIShopItemElementCurrency>& element : elements) {
        if (element) element->GetObject().SetActive(false);
    }
    // A currency is offered only once it has been opened. The lists come from the saved data of
    // the two level tabs, so the tab objects themselves aren't needed here.
    std::vector<CurrencyType> opened;
    for (const ShopTabsType tab : {ShopTabsType::Level1, ShopTabsType::Level2}) {
        const ShopTabCurrencyData saved = IAPShopManager::GetShopTabCurrencyData(EnumName(tab));
        opened.insert(opened.end(), saved.openedCurrencies->begin(), saved.openedCurrencies->end());
    }
    // These two count as opened whatever the level tabs have saved.
    opened.insert(opened.end(), {CurrencyType::c_fishbone, CurrencyType::c_shell_blue});
    std::size_t slot = 0;
    for (const CurrencyAmount& cost : costs) {
        // At most two costs are offered, and further ones are ignored. Without an offer manager
        // the loop ends at once, which leads to the message about what is missing.
        if (slot >= 2 || !offerManager) break;
        // Skipped costs don't use up a slot: if the first of three costs is covered, the second
        // and third can still take slots 0 and 1.
        if (EconomyManager::HasEnoughCurrency(cost.currencyType, cost.currencyValue)) continue;
        if (std::ranges::find(opened, cost.currencyType) == opened.end()) continue;
        const Offer* small = offerManager->GetOffer(OfferHelper::GetOfferName(cost.currencyType, 0));
        // The full cost is compared with the amount of offer 0, not the shortfall. If offer 0
        // gives 100, a cost of 100 stays with it and a cost of 101 moves to offer 1. When offer 0
        // isn't found, its name is still the one chosen.
        OfferName chosen = small && cost.currencyValue > small->amount
                               ? OfferHelper::GetOfferName(cost.currencyType, 1)
                               : OfferHelper::GetOfferName(cost.currencyType, 0);
        // Only a pack sold for a currency can be bought in a slot: a free gift of the smallest amount gives way to the
        // next pack.
        const ShopPanelItemForCurrency* pack = FindPackForCurrency(chosen);
        if (!pack && chosen == OfferHelper::GetOfferName(cost.currencyType, 0)) {
            chosen = OfferHelper::GetOfferName(cost.currencyType, 1);
            pack = FindPackForCurrency(chosen);
        }
        // The cast gives null for an element of another kind, and a slot past the end of the list
        // is never indexed.
        auto* element = slot < elements.size()
                            ? dynamic_cast<UIShopItemElementCurrencyWithCurrency*>(elements[slot].Get())
                            : nullptr;
        if (element) {
            element->GetObject().SetActive(true);
            if (pack) {
                // The product data is cleared on a copy, so the row in the panel configs that the
                // pack points to keeps its own.
                ShopPanelItemForCurrency copy = *pack;
                copy.productData = {};
                element->SetShopSettings(copy);
                element->InitialiseUI();
            }
        }
        ++slot;
        _isShowable = true;
    }
    if (!_isShowable) {
        // The shop sells none of what is missing: the press is answered by what it lacks.
        SayWhatIsMissing(costs);
        return;
    }
    if (uiView) uiView->Show();
    if (!costs.empty()) RAnalytics::Economy::ShopIAPPopupOpened(EnumName(costs.front().currencyType));
}

// Returns the first row, in panel order, that has this offer name and is sold for a currency; a
// row with the same name but another purchase type is passed over. The pointer leads into the
// config's own list, so it is good only while that list is unchanged. Null means no such row.
const ShopPanelItemForCurrency* UIShopTopUpPurchaseWithCurrency::FindPackForCurrency(OfferName offer) const {
    for (const Asset<ShopPanelConfigs>& panel : panelConfigs) {
        if (!panel) continue;
        for (const ShopPanelItemForCurrency& row : panel->shopPanelForCurrency) {
            if (row.offerName == offer && row.iaPurchaseType == IAPurchaseType::Currency) return &row;
        }
    }
    return nullptr;
}

// --- with money

void UIShopTopUpPurchaseWithMoney::Describe(Fields& fields) {
    UIShopTopUpBase::Describe(fields);
    fields("elements", elements);
}

void UIShopTopUpPurchaseWithMoney::OnEnable() {
    UIShopTopUpBase::OnEnable();
    EventManager::IAPShop::OnIAPShopTopUpPurchaseWithMoney.Add(
        this, &UIShopTopUpPurchaseWithMoney::OnIAPShopTopUpPurchaseWithMoney);
}

void UIShopTopUpPurchaseWithMoney::OnDisable() {
    UIShopTopUpBase::OnDisable();
    EventManager::IAPShop::OnIAPShopTopUpPurchaseWithMoney.Remove(
        this, &UIShopTopUpPurchaseWithMoney::OnIAPShopTopUpPurchaseWithMoney);
}

// Unlike the currency dialog, this one doesn't keep the manager, since its request handler only
// refreshes and shows the elements.
void UIShopTopUpPurchaseWithMoney::SetOfferManagerToElements(OfferManager& offers) {
    for (const Ref<UIShopItemElementCurrency>& element : elements) {
        if (!element) continue;
        element->SetOfferManager(&offers);
        if (dynamic_cast<UIShopItemElementCurrencyWithMoney*>(element.Get())) element->InitialiseUI();
    }
}

void UIShopTopUpPurchaseWithMoney::OnIAPShopTopUpPurchaseWithMoney() {
    for (const Ref<UIShopItemElementCurrency>& element : elements) {
        // An empty element needs no check of its own, because a dynamic_cast of a null pointer
        // gives null.
        if (dynamic_cast<UIShopItemElementCurrencyWithMoney*>(element.Get())) element->UpdateUI();
    }
    if (uiView) uiView->Show();
}

// --- confirming

void UIShopConfirmPurchase::Initialise() {
    if (titleText) titleText->SetText(IAPShopManager::Configs().confirmPurchaseTitle);
}

void UIShopConfirmPurchase::OnEnable() {
    if (exitButton) exitButton->OnClick.Add(this, &UIShopConfirmPurchase::OnExitClicked);
    if (purchaseButton) purchaseButton->OnClick.Add(this, &UIShopConfirmPurchase::OnPurchaseClicked);
    EventManager::IAPShop::OnIAPShopCurrencyConfirmPurchase.Add(this, &UIShopConfirmPurchase::CurrencyConfirmPurchase);
    EventManager::IAPShop::OnIAPShopUpgradeConfirmPurchase.Add(this, &UIShopConfirmPurchase::UpgradeConfirmPurchase);
}

void UIShopConfirmPurchase::OnDisable() {
    if (exitButton) exitButton->OnClick.Remove(this, &UIShopConfirmPurchase::OnExitClicked);
    if (purchaseButton) purchaseButton->OnClick.Remove(this, &UIShopConfirmPurchase::OnPurchaseClicked);
    EventManager::IAPShop::OnIAPShopCurrencyConfirmPurchase.Remove(this,
                                                                   &UIShopConfirmPurchase::CurrencyConfirmPurchase);
    EventManager::IAPShop::OnIAPShopUpgradeConfirmPurchase.Remove(this, &UIShopConfirmPurchase::UpgradeConfirmPurchase);
}

// The dialog has one view for both kinds of purchase, so the upgrade item is hidden before the
// currency item is shown. Storing the action replaces one still waiting from an earlier request,
// so the purchase button acts only for the latest.
void UIShopConfirmPurchase::CurrencyConfirmPurchase(UIShopItemElementCurrencyWithCurrency& item, Action complete) {
    if (upgradeItem) upgradeItem->GetObject().SetActive(false);
    onComplete = std::move(complete);
    if (currencyItem) {
        currencyItem->GetObject().SetActive(true);
        // The dialog's own item is set up with the manager and data of the pressed one before
        // InitialiseUI, so it presents the same offer.
        currencyItem->SetOfferManager(item.GetOfferManager());
        currencyItem->SetShopSettings(item.ItemData());
        currencyItem->InitialiseUI();
    }
    if (uiView) uiView->Show();
}

// Mirrors CurrencyConfirmPurchase with the two items swapped, except that no offer manager is
// passed on.
void UIShopConfirmPurchase::UpgradeConfirmPurchase(UIShopItemElementUpgrade& item, Action complete) {
    if (currencyItem) currencyItem->GetObject().SetActive(false);
    onComplete = std::move(complete);
    if (upgradeItem) {
        upgradeItem->GetObject().SetActive(true);
        upgradeItem->SetShopSettings(item.ItemData());
        upgradeItem->InitialiseUI();
    }
    if (uiView) uiView->Show();
}

// Dropping the action as well as hiding means that a press on the purchase button during the hide
// runs nothing.
void UIShopConfirmPurchase::OnExitClicked() {
    if (uiView) uiView->Hide();
    onComplete = nullptr;
}

// The view is hidden and the stored action emptied before the action is called. An action that
// raises another confirmation therefore keeps the view and the new action it sets up.
void UIShopConfirmPurchase::OnPurchaseClicked() {
    if (uiView) uiView->Hide();
    // A second tap while the dialog hides finds nothing to run.
    if (const Action complete = std::exchange(onComplete, nullptr)) complete();
}

}  // namespace zarv
