/*
 * Ties the shop's buttons to the shop screen and to events. The opener and the closer listen while
 * they are enabled, call Activate or Inactivate on the controller, then ask for a save and stop or
 * start the prize reward. The stat mapping replays the level of each mapped upgrade into the stats
 * once, then again for an upgrade whenever it is bought. The sender sits on a currency, shows
 * itself if the shop sells that currency, and passes a tap on as an event that the controller
 * answers.
 */
#include "game/shop/store/shop_buttons.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/game_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/app/events/offer_deal_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/economy/currency_ui/ui_currency.h"
#include "game/shop/deals/offer_deal_manager.h"
#include "game/shop/store/iap_shop_manager.h"
#include "game/shop/store/shop_controller.h"

namespace zarv {

// A sale may start or end while the button is disabled and unsubscribed, so the sale badge is
// refreshed at once instead of waiting for the next event.
void UIShopButtonOpener::OnEnable() {
    if (button) button->OnClick.Add(this, &UIShopButtonOpener::OnClicked);
    EventManager::IAPShop::OnIAPShopFreeCurrencyNotification.Add(this, &UIShopButtonOpener::CheckForNotification);
    EventManager::OfferDeal::OnSaleOfferDealStarted.Add(this, &UIShopButtonOpener::ShowSaleBadge);
    EventManager::OfferDeal::OnSaleOfferDealEnded.Add(this, &UIShopButtonOpener::ShowSaleBadge);
    ShowSaleBadge();
}

// Mirrors OnEnable entry for entry. A subscription added there must be removed here, or enabling
// the button again would add a second one.
void UIShopButtonOpener::OnDisable() {
    if (button) button->OnClick.Remove(this, &UIShopButtonOpener::OnClicked);
    EventManager::IAPShop::OnIAPShopFreeCurrencyNotification.Remove(this, &UIShopButtonOpener::CheckForNotification);
    EventManager::OfferDeal::OnSaleOfferDealStarted.Remove(this, &UIShopButtonOpener::ShowSaleBadge);
    EventManager::OfferDeal::OnSaleOfferDealEnded.Remove(this, &UIShopButtonOpener::ShowSaleBadge);
}

void UIShopButtonOpener::Show() {
    // The button is switched off until the shop opens for the player; the game's running never brings it back.
    if (uiView && GetObject().ActiveSelf()) uiView->Show();
}

void UIShopButtonOpener::Hide() {
    if (uiView) uiView->Hide();
}

// Refreshes both badges. The gift badge asks the controller, which looks at the two level tabs, so
// the answer is meaningful once those tabs have been initialised; InitialiseTabs calls this method
// after them.
void UIShopButtonOpener::CheckForNotification() {
    ShowSaleBadge();
    if (notification && shopController) notification->SetActive(shopController->DidNotificationActive());
}

void UIShopButtonOpener::ShowSaleBadge() {
    // Any deal's close says a sale ended: the badge follows whether a day sale still runs.
    if (saleGo) saleGo->SetActive(OfferDealManager::HasAnySaleOfferDeal());
}

void UIShopButtonOpener::OnClicked() {
    RAnalytics::Economy::ShopOpened("shop_button");
    if (shopController) shopController->Activate();
    EventManager::Game::OnSaveGameForAndroid.Invoke();
    EventManager::HUD::OnPrizeRewardStop.Invoke();
}

void UIShopButtonCloser::OnEnable() {
    if (button) button->OnClick.Add(this, &UIShopButtonCloser::OnClicked);
}

void UIShopButtonCloser::OnDisable() {
    if (button) button->OnClick.Remove(this, &UIShopButtonCloser::OnClicked);
}

void UIShopButtonCloser::OnClicked() {
    if (shopController) shopController->Inactivate();
    EventManager::Game::OnSaveGameForAndroid.Invoke();
    EventManager::HUD::OnPrizeRewardStart.Invoke();
}

// The upgrades already bought are applied before the subscription, which then handles each later
// purchase by itself.
void IAPShopStatMapping::Construct() {
    Initialize();
    EventManager::IAPShop::OnIAPShopUpgradePurchased.Add(this, &IAPShopStatMapping::OnUpgrade);
}

void IAPShopStatMapping::Initialize() {
    if (!statMapData) return;
    for (const auto& row : statMapData->statMapDataItems) OnUpgrade(row.upgradeName);
}

// Reads the current level from the shop's manager instead of counting purchases, so one method
// serves both the first replay and a new purchase.
void IAPShopStatMapping::OnUpgrade(ShopUpgradeType upgrade) {
    if (statMapData) statMapData->Apply(upgrade, IAPShopManager::GetShopUpgradeLevel(upgrade).value);
}

// The currency subscriptions are made at creation and not tied to enabling, so a button that has
// been hidden still hears of changes and can show itself again.
void UIShopSender::OnCreate() {
    sendButton = Find<Button>();
    buttonImage = Find<Image>();
    if (sendButton) sendButton->OnClick.Add(this, &UIShopSender::OnClicked);
    EventManager::Economy::OnCurrencyIncreased.Add(this, &UIShopSender::CheckThisCurrency);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &UIShopSender::CheckThisCurrency);
}

// The currency comes from the UICurrency above the button, if there is one, and is kept in the
// field, which later checks read. Without such a parent the field keeps its value.
void UIShopSender::OnClicked() {
    if (const UICurrency* currency = FindInParents<UICurrency>()) currencyType = currency->currencyType;
    EventManager::IAPShop::OnIAPShopGoFindTo.Invoke(currencyType);
}

void UIShopSender::CheckThisCurrency(CurrencyType) {
    CheckThisCurrencyOnTab(currencyType);
}

// Decides visibility from the saved lists of both level tabs. For example, a currency that neither
// tab has opened is hidden, unless its name has one of the prefixes below or it is one of the
// three added at the end.
void UIShopSender::CheckThisCurrencyOnTab(CurrencyType currency) {
    currencyType = currency;
    const auto show = [this](bool shown) {
        if (buttonImage) buttonImage->GetObject().SetActive(shown);
    };
    // Shown first, so that the early return below leaves the button visible.
    show(true);
    const std::string name = EnumName(currency);
    if (name.starts_with("key_") || name.starts_with("e_")) return;
    std::vector<CurrencyType> sold;
    for (const ShopTabsType tab : {ShopTabsType::Level1, ShopTabsType::Level2}) {
        const ShopTabCurrencyData opened = IAPShopManager::GetShopTabCurrencyData(EnumName(tab));
        sold.insert(sold.end(), opened.openedCurrencies->begin(), opened.openedCurrencies->end());
    }
    // These three count as sold whatever the level tabs have opened.
    sold.insert(sold.end(), {CurrencyType::c_fishbone, CurrencyType::c_shell_blue, CurrencyType::c_pearl});
    show(std::ranges::find(sold, currency) != sold.end());
}

}  // namespace zarv
