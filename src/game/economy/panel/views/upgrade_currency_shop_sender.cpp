/*
 * Keeps a shop button in step with the currency of the chip beside it. The chip's load event sets
 * the currency, and wallet changes of that same currency then check again whether the shop sells
 * it. A click passes on the currency held at that moment.
 */
#include "game/economy/panel/views/upgrade_currency_shop_sender.h"

#include <algorithm>

#include "game/app/events/economy_events.h"
#include "game/app/events/iap_shop_events.h"

namespace zarv {

void UpgradeCurrencyShopSender::Describe(Fields& fields) {
    fields("currencyUIItem", currencyUIItem)("sendButton", sendButton)("buttonImage", buttonImage);
}

void UpgradeCurrencyShopSender::OnCreate() {
    sendButton->OnClick.Add(this, [this] { EventManager::IAPShop::OnIAPShopGoFindTo.Invoke(currencyType); });
    // A chip can be loaded again with another currency, so the type is taken from each event and
    // not read once.
    currencyUIItem->OnCurrencyLoad.Add(this, [this](CurrencyType type) {
        currencyType = type;
        RefreshButtonState();
    });
}

void UpgradeCurrencyShopSender::OnEnable() {
    EventManager::Economy::OnCurrencyIncreased.Add(this, &UpgradeCurrencyShopSender::OnCurrencyChanged);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &UpgradeCurrencyShopSender::OnCurrencyChanged);
}

void UpgradeCurrencyShopSender::OnDisable() {
    EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
    EventManager::Economy::OnCurrencyDecreased.RemoveAll(this);
}

bool UpgradeCurrencyShopSender::IsOnSale(CurrencyType type) {
    constexpr std::array kAlwaysOnSale{CurrencyType::c_fishbone, CurrencyType::c_shell_blue, CurrencyType::c_pearl};
    // These three are answered before the repository is touched; the others must be in the opened
    // list of at least one of the two tabs, which is asked for on each call.
    if (std::ranges::count(kAlwaysOnSale, type) > 0) return true;
    return std::ranges::any_of(std::array{ShopTabsType::Level1, ShopTabsType::Level2}, [type](ShopTabsType tab) {
        const ShopTabCurrencyData tabCurrencies = (*shopData)->GetShopTabCurrencyData(EnumName(tab));
        return std::ranges::count(*tabCurrencies.openedCurrencies, type) > 0;
    });
}

void UpgradeCurrencyShopSender::OnCurrencyChanged(CurrencyType type) {
    if (type == currencyType) RefreshButtonState();
}

void UpgradeCurrencyShopSender::RefreshButtonState() {
    const std::string name = EnumName(currencyType);
    if (name.starts_with("key_") || name.starts_with("e_")) return;
    buttonImage->SetEnabled(IsOnSale(currencyType));
}

}  // namespace zarv
