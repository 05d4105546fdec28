/*
 * Turns shop button presses into purchases, restores and shipped pages. A restore press raises an
 * event that the manager hears; it starts the store's restore, and the products come back through
 * a callback that credits the currencies the wallet lacks. Offer reloads rewrite the grants in the
 * product data, so a later restore pays the rewritten figures. The enable and disable hooks pair
 * up listeners and waits, so none piles up when a component is switched on again.
 */
#include "game/shop/purchase/r_purchase_manager.h"

#include "engine/async/wait.h"
#include "engine/scene/content.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/progression/milestones/milestone_manager.h"
#include "game/progression/tasks/task_manager.h"
#include "game/shop/purchase/r_purchase.h"
#include "game/shop/store/offer_manager.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

constexpr std::string_view kRestoreSource = "Restore_Purchase";

}  // namespace

std::string ShippedPageAddress(std::string_view page) {
    const std::optional<std::filesystem::path> file = Content::Locate(fmt::format("pages/{}.html", page));
    return file ? "file://" + std::filesystem::absolute(*file).string() : std::string();
}

void RPurchaseManager::OnCreate() {
    EventManager::IAPShop::OnRestorePurchases.Add(this, &RPurchaseManager::OnRestorePurchase);
}

void RPurchaseManager::Construct(OfferManager& offers) {
    offerManager = offers;
    OnOffersReloaded();
    EventManager::Economy::OnReloadedOffer.Add(this, &RPurchaseManager::OnOffersReloaded);
}

void RPurchaseManager::OnOffersReloaded() {
    if (!productContainer || !offerManager) return;
    for (const Asset<RProductData>& product : productContainer->products) {
        if (!product || !product->grantData) continue;
        for (RPurchaseGrant& grant : product->grantData->grants) {
            if (!grant.hasChangableOffer) continue;
            // The grant lives in the product asset, so the new figures reach whoever reads that
            // product. A name with no offer leaves the grant as it was.
            if (const Offer* offer = offerManager->GetOffer(grant.offerName)) {
                grant.currencyType = offer->currencyType;
                grant.currencyAmount = offer->amount;
            }
        }
    }
}

void RPurchaseManager::OnRestorePurchase() {
    // The restore may end after this object is gone, so the callback that uses it goes through
    // WhileAlive. The settings view is told to close without waiting for the result.
    Run(RPurchase::RestorePurchases(
        WhileAlive(this, [this](std::vector<RProductData*> products) { CompleteRestorePurchase(products); })));
    EventManager::HUD::OnSettingsViewClosed.Invoke();
}

void RPurchaseManager::CompleteRestorePurchase(const std::vector<RProductData*>& products) {
    std::vector<CurrencyAmount> given;
    for (const RProductData* product : products) {
        if (!product || !product->grantData) continue;
        for (const RPurchaseGrant& grant : product->grantData->grants) {
            // Ownership is judged by currency, not by product, and asked anew for every grant.
            // With one currency held and one lacking, only the lacking one is paid and listed, so
            // a repeated restore does not pay again for what the wallet still has.
            if (EconomyManager::HasCurrency(grant.currencyType)) continue;
            given.push_back({grant.currencyType, grant.currencyAmount});
            EconomyManager::IncreaseCurrency(grant.currencyType, grant.currencyAmount, std::string(kRestoreSource));
        }
    }
    if (!given.empty()) {
        EventManager::HUD::OnCurrencyGlobalInfo.Invoke(given, nullptr, RewardCollectedType::None, "");
    }
}

void RIAPButton::OnCreate() {
    button = Find<Button>();
    // A pointer to a virtual method calls the override, so a subclass that replaces OnClick is
    // reached by this listener too.
    if (button) button->OnClick.Add(this, &RIAPButton::OnClick);
}

void RIAPButton::OnClick() {
    Run(RPurchase::BuyProduct(product.Get(), WhileAlive(this, [this] { OnPurchase(); })));
}

void PrivacyButton::OnClick() {
    const std::string address = ShippedPageAddress(isFAQ ? "faq" : "privacy");
    if (!address.empty()) PublisherServices::Links().OpenInWebView(address);
}

void RestorePurchasesButton::OnClick() {
    EventManager::IAPShop::OnRestorePurchases.Invoke();
}

void TermsButton::OnClick() {
    const std::string address = ShippedPageAddress("terms");
    if (!address.empty()) PublisherServices::Links().OpenInBrowser(address);
}

void NoADSAvaliableCloser::OnEnable() {
    if (!button) button = Find<Button>();
    if (button) button->OnClick.Add(this, &NoADSAvaliableCloser::ClosePanel);
}

void NoADSAvaliableCloser::OnDisable() {
    if (button) button->OnClick.Remove(this, &NoADSAvaliableCloser::ClosePanel);
}

void NoADSAvaliableCloser::ClosePanel() {
    EventManager::HUD::OnADSNotAvaliableViewClosed.Invoke();
}

void CheckPurchaseAvailable::OnEnable() {
    // OnDisable cancelled the previous source, so each switching on needs a fresh one for its
    // waits.
    waits = CancellationSource();
    Run(ShowMarketWhenReady(waits.Token()));
    Run(ShowWeeklyTasksWhenReady(waits.Token()));
}

void CheckPurchaseAvailable::OnDisable() {
    waits.Cancel();
}

Task<> CheckPurchaseAvailable::ShowMarketWhenReady(CancellationToken token) {
    if (!marketButton) co_return;
    marketButton->SetActive(false);
    co_await Until([] { return RPurchase::IsInitialized(); }, token);
    // The level is compared once, after the wait. With an opening level of 5, a player at 4 keeps
    // the button hidden until this component is next enabled, even after reaching 5.
    if (ExperienceManager::GetShowingLevel() >= RemoteManager::GetShopOpenLevel()) marketButton->SetActive(true);
}

Task<> CheckPurchaseAvailable::ShowWeeklyTasksWhenReady(CancellationToken token) {
    if (!weeklyTaskButton) co_return;
    weeklyTaskButton->SetActive(false);
    co_await Until([] { return TaskManager::DidInjected(); }, token);
    co_await Until([] { return TaskManager::DidTasksCreated(); }, token);
    co_await Until([] { return MilestoneManager::Injected(); }, token);
    weeklyTaskButton->SetActive(true);
}

}  // namespace zarv
