/*
 * Keeps the membership's buttons, base panel and crown in step with the subscription state, and
 * leads to the page where a membership is managed. Parts that depend on systems still loading poll
 * frame by frame before setting their first state. After that, the HUD button and the crowns
 * follow the OnSubscribe event. Opening and closing the subscription screen goes through HUD
 * events, so these components hold no reference to that screen, apart from the length buttons,
 * which report a choice to their view.
 */
#include "game/shop/purchase/subscription_panels.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/app/levels/level_system.h"
#include "game/app/remote/remote_manager.h"
#include "game/shop/purchase/r_purchase_manager.h"
#include "game/shop/purchase/subscription_system.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

// Heights of the panel's body with and without the no-ads area: hiding the area takes 790 - 625 =
// 165 units off the body, so change them together with the layout.
constexpr float kBodyWithNoAds = 790;
constexpr float kBodyWithoutNoAds = 625;

}  // namespace

void SubscribePanelOpener::Construct(SubscriptionSystem&, RemoteManager&) {
    ReloadButton();
    // Added here and not in OnEnable, because ReloadButton can switch off this very object;
    // OnDisable removes only the click listener, leaving this one to bring the button back.
    EventManager::IAPShop::OnSubscribe.Add(this, &SubscribePanelOpener::OnSubscription);
}

void SubscribePanelOpener::ReloadButton() {
    // Both conditions are needed: the remote switch must be on and the player must not be a
    // member. A member sees no button even while subscriptions are offered.
    GetObject().SetActive(RemoteManager::GetSubscriptionActive() && !SubscriptionSystem::IsSubscribed());
}

void SubscribePanelOpener::OnSubscription(bool) {
    ReloadButton();
}

void SubscribePanelOpener::OnEnable() {
    if (!button) button = Find<Button>();
    if (button) button->OnClick.Add(this, &SubscribePanelOpener::OpenPanel);
}

void SubscribePanelOpener::OnDisable() {
    if (button) button->OnClick.Remove(this, &SubscribePanelOpener::OpenPanel);
}

void SubscribePanelOpener::OpenPanel() {
    EventManager::HUD::OnUpgradeButtonViewClosed.Invoke();
    EventManager::HUD::OnSubscribeViewOpened.Invoke();
    RAnalytics::Economy::SubscriptionShopTapped("button");
}

void SubscribePanelCloser::OnEnable() {
    if (!button) button = Find<Button>();
    if (button) button->OnClick.Add(this, &SubscribePanelCloser::ClosePanel);
}

void SubscribePanelCloser::OnDisable() {
    if (button) button->OnClick.Remove(this, &SubscribePanelCloser::ClosePanel);
}

void SubscribePanelCloser::ClosePanel() {
    EventManager::HUD::OnSubscribeViewClosed.Invoke();
    EventManager::HUD::OnUpgradeButtonViewOpened.Invoke();
}

void SubscribeButton::Init(SubscriptionView& owner, const Asset<RProductContainer>& container) {
    view = owner;
    // A missing container leaves the product null, and the methods below then skip the price
    // instead of failing.
    productData = container ? container->GetProductData(iAPNames) : nullptr;
}

void SubscribeButton::ReloadButton(bool selected) {
    if (!productData) return;
    if (bgImage) bgImage->SetSprite(selected ? selectedSprite : unselectedSprite);
    // The price is asked for again at each refresh and click, so the text follows the product's
    // current price.
    if (moneyText) moneyText->SetText(productData->GetPrice());
}

void SubscribeButton::OnClick() {
    if (view) view->SelectButton(subscriptionType);
    if (moneyText && productData) moneyText->SetText(productData->GetPrice());
}

void BaseSubscribePanelOpener::Construct(SubscriptionSystem&, RemoteManager&) {
    if (isMainBase) Run(Init());
}

Task<> BaseSubscribePanelOpener::Init() {
    while (!SubscriptionSystem::Initialized()) co_await NextFrame();
    // The body's height follows the same flag as the no-ads area; setting one without the other
    // would leave a gap or an overlap. The keys area has its own remote flag and does not change
    // the height.
    const bool noAds = PublisherServices::Config().GetBool("plarvok_interstitial_enabled", true);
    if (noAdsArea) noAdsArea->SetActive(noAds);
    if (bodyRect) bodyRect->SetHeight(noAds ? kBodyWithNoAds : kBodyWithoutNoAds);
    if (keysArea) keysArea->SetActive(RemoteManager::GetRewardedActive());
}

void BaseSubscribePanelOpener::OnOpenSubscribePanel() {
    if (subscribePanel) subscribePanel->Hide();
    EventManager::HUD::OnSubscribeViewOpened.Invoke();
    RAnalytics::Economy::SubscriptionShopTapped("base");
}

void CrownController::Construct(SubscriptionSystem&) {
    Run(Init());
}

Task<> CrownController::Init() {
    while (!LevelSystem::IsAllLevelLoaded()) co_await NextFrame();
    // The event reports only changes, so the state at start is read here, once the levels have
    // loaded.
    if (Object* crown = Crown()) crown->SetActive(SubscriptionSystem::IsSubscribed());
}

void CrownController::OnEnable() {
    EventManager::IAPShop::OnSubscribe.Add(this, &CrownController::OnSubscribe);
}

void CrownController::OnDisable() {
    EventManager::IAPShop::OnSubscribe.Remove(this, &CrownController::OnSubscribe);
}

void CrownController::OnSubscribe(bool isOn) {
    if (Object* crown = Crown()) crown->SetActive(isOn);
}

void SubscriptionDisableHelper::OnStart() {
    if (!disableButton) {
        Log::Error("Disable Button reference not assigned!");
        return;
    }
    disableButton->OnClick.Add(this, &SubscriptionDisableHelper::OpenSubscriptionSettings);
}

void SubscriptionDisableHelper::OnDestroy() {
    if (disableButton) disableButton->OnClick.Remove(this, &SubscriptionDisableHelper::OpenSubscriptionSettings);
}

std::string SubscriptionDisableHelper::PageAddress(bool withQuery) const {
    // With no host the shipped page is used and the query is dropped. Otherwise the host is joined
    // as it stands, so it must bring its own scheme and no closing slash: host "H" and package "P"
    // give H/store/account/subscriptions?package=P.
    if (storeHost.empty()) return ShippedPageAddress("subscriptions");
    std::string address = storeHost + "/store/account/subscriptions";
    if (withQuery) address += "?package=" + androidPackageName;
    return address;
}

void SubscriptionDisableHelper::OpenSubscriptionSettings() {
    Log::Info("Opening Android subscription settings...");
    try {
        PublisherServices::Links().OpenInBrowser(PageAddress(true));
    } catch (const std::exception& error) {
        Log::Error("Error opening Android subscription settings: {}", error.what());
        // If opening throws, a second try uses the address without the package. This call is
        // outside the try block, so an exception from it reaches the caller.
        PublisherServices::Links().OpenInBrowser(PageAddress(false));
    }
}

void SubscriptionDisableHelper::OpenAndroidSubscriptions() {
    PublisherServices::Links().OpenInBrowser(PageAddress(true));
}

void SubscriptionDisableHelper::OpeniOSSubscriptions() {
    // This is the iOS address scheme for the app's own page in Settings, so neither the host nor
    // the package plays a part.
    PublisherServices::Links().OpenInBrowser("app-settings:");
}

void SubscriptionDisableHelper::SetAppIdentifiers(std::string packageName, std::string appId) {
    androidPackageName = std::move(packageName);
    iOSAppId = std::move(appId);
}

}  // namespace zarv
