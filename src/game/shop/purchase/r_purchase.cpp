/*
 * Carries a purchase for money from the tap to the store and back to the code that gives the
 * goods. RPurchase passes requests to PurchaseController, which refuses them until the store has
 * started and otherwise hands them to StorePurchaseService, the listener that the store calls
 * back. One purchase runs at a time: the service holds its product and completion source, the
 * store's callbacks resolve that source, and the waiting coroutines resume up to BuyProduct.
 * ProcessPurchase leaves the sale open at the store and a separate confirmation follows delivery,
 * so a sale that was cut short can still be paid later.
 */
#include "game/shop/purchase/r_purchase.h"

#include "engine/async/wait.h"
#include "engine/async/when.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/game_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/app/widgets/info_text.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/string_extensions.h"
#include "game/hud/views/store_flags.h"
#include "game/persistence/repositories/r_data_iap.h"
#include "platform/publisher/publisher_core.h"
#include "platform/publisher/publisher_services.h"
#include "platform/store/store_services.h"

namespace zarv {

namespace {

// Together these bound the wait in ExecuteAsync: 5 waits of 0.25 s, so about 1.25 s of real time.
constexpr double kStartupWaitSeconds = 0.25;
constexpr int kStartupWaits = 5;
constexpr float kSpinSeconds = 2;
constexpr std::string_view kInProgressText = "PURCHASE\nIN PROGRESS";
constexpr std::string_view kGrantSource = "IAP_Shop";

StoreProductKind KindOf(ProductType type) {
    switch (type) {
        case ProductType::NonConsumable: return StoreProductKind::NonConsumable;
        case ProductType::Subscription: return StoreProductKind::Subscription;
        case ProductType::Consumable: break;
    }
    return StoreProductKind::Consumable;
}

/// Deals and the membership give their goods through their own code, which only the buyer's callback runs.
bool GrantsDescribeGoods(const RProductData& product) {
    // The null test must come before the list is read. A product with no grants counts as not
    // describing its goods, which makes PayUnclaimed leave the sale open instead of closing it
    // with nothing given.
    return !product.GetIfSubscription() && !EnumName(product.iapName).starts_with("offerdeal") && product.grantData &&
           !product.grantData->grants.empty();
}

/// A sale counts toward what the player has paid, in the configured US price, once: when its goods are given.
void CountTowardLifetimeRevenue(const RProductData& product) {
    PublisherCore::LogIapLtv(product.originalPrice);
}

}  // namespace

// --- the overlay

void IAPEventBus::Invoke_IAPLoadingUI(bool isShow, const std::string& message) {
    OnIAPLoadingUI.Invoke(isShow, message);
}

void IAPLoadingUI::OnCreate() {
    // Subscribes here and not in OnEnable because the next line hides the object: a listener tied
    // to being active would miss the event that is meant to show it.
    IAPEventBus::OnIAPLoadingUI.Add(this, &IAPLoadingUI::Apply);
    Apply(false, "");
    GetTransform().SetLocalPosition(Vec3(0));
}

void IAPLoadingUI::Apply(bool isShow, const std::string& message) {
    GetObject().SetActive(isShow);
    if (loadingText) loadingText->SetText(message.empty() ? std::string(kInProgressText) : message);
}

// Activating the object through Apply leads here, so each showing starts the circle from its rest
// angle. The old tween is killed first, so two never turn the same transform.
void IAPLoadingUI::OnEnable() {
    tween.Kill();
    if (!loadingCircle) return;
    loadingCircle->SetLocalRotation(kNoRotation);
    tween = tween::RotateLocal(loadingCircle, Vec3(0, 0, 360), kSpinSeconds, RotateMode::Beyond360)
                .Ease(Ease::Linear)
                .Loops(Tween::kForever)
                .Unscaled();
}

void IAPLoadingUI::OnDisable() {
    tween.Kill();
}

// --- analytics and toasts

void GameAnalyticsService::TrackPurchaseSuccess(const RProductData& product, double price) {
    RAnalytics::Economy::IAPItemPurchased(product.iapName, product.originalPrice, price);
    PublisherServices::Analytics().SendAttribution(product.adjustId, price, product.currencyCode);
    EventManager::Game::OnSaveGameForAndroid.Invoke();
    InfoText::ShowInfo("YOUR PURCHASE SUCCESSFUL!", false);
}

// The product may be null, as when an exception arrives after the current purchase was cleared:
// analytics is then skipped and the player still sees the toast.
void GameAnalyticsService::TrackPurchaseFailure(const RProductData* product, const std::string& reason) {
    if (product) RAnalytics::Economy::IAPItemFailed(product->iapName, reason);
    InfoText::ShowInfo("FAILED! REASON: " + ToUpperEn(reason), true);
}

void GameAnalyticsService::TrackSubscriptionSuccess(SubscriptionType type, double configuredPrice, double storePrice) {
    RAnalytics::Economy::SubscriptionPurchased(type, configuredPrice, storePrice);
    EventManager::Game::OnSaveGameForAndroid.Invoke();
    InfoText::ShowInfo("SUBSCRIPTION SUCCESSFUL!", false);
}

void GameAnalyticsService::TrackSubscriptionFailure(SubscriptionType type, const std::string& reason) {
    RAnalytics::Economy::SubscriptionFailed(type, reason);
    InfoText::ShowInfo("SUBSCRIPTION FAILED!", true);
}

void GameAnalyticsService::TrackRestoreComplete(const std::vector<RProductData*>&) {
    EventManager::Game::OnSaveGameForAndroid.Invoke();
    InfoText::ShowInfo("RESTORE COMPLETE!", false);
}

void GameAnalyticsService::TrackRestoreFailure(const std::string&) {
    InfoText::ShowInfo("RESTORE FAILED!", false);
}

// --- the store's listener

StorePurchaseService::~StorePurchaseService() {
    // The store was handed a reference to this object in InitializePurchasing, so it must let go
    // before the object dies. The pointer is null when purchasing was never started.
    if (storeController) storeController->Detach(*this);
}

void StorePurchaseService::Initialize(std::shared_ptr<IAnalyticsService> analyticsService,
                                      std::shared_ptr<StoreProductService> products) {
    analytics = std::move(analyticsService);
    productService = std::move(products);
}

Task<bool> StorePurchaseService::InitializePurchasing(std::vector<Asset<RProductData>> products) {
    // The source has to exist before the store is started: OnInitialized and OnInitializeFailed
    // resolve it only if it is there, so an answer given inside Initialize would otherwise be lost
    // and the wait would never end.
    initializationTask.emplace();
    try {
        std::vector<StoreProductDefinition> definitions;
        for (const Asset<RProductData>& product : products) {
            if (product) definitions.push_back({product->GetProductId(), KindOf(product->productType)});
        }
        storeController = &StoreServices::Store();
        storeController->Initialize(std::move(definitions), *this);
        const Task<bool> answer = initializationTask->GetTask();
        co_return co_await answer;
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("The store could not start: {}", error.what());
        co_return false;
    }
}

void StorePurchaseService::OnInitialized() {
    if (productService) productService->SetInitialized(true);
    isInitialized = true;
    if (initializationTask) initializationTask->SetResult(true);
}

void StorePurchaseService::OnInitializeFailed(StoreInitializationFailure reason, std::string_view message) {
    Log::Warning("The store did not start: {} {}", reason, message);
    isInitialized = false;
    if (initializationTask) initializationTask->SetResult(false);
}

Task<PurchaseResult> StorePurchaseService::PurchaseProduct(std::string productId) {
    if (isPurchaseInProgress) co_return PurchaseResult::Failed("Purchase already in progress");
    RProductData* product = productService ? productService->GetProductInfo(productId) : nullptr;
    if (!product) co_return PurchaseResult::Failed("Product not found");
    try {
        // Raised before the first co_await, so a second tap during the ban check is refused and
        // the overlay is already up.
        SetPurchaseInProgress(true);
        currentPurchaseProduct = product;
        currentPurchaseTask.emplace();
        // A copy shares its state with the member, and the member can be reset before the wait
        // below. If the store refuses inside InitiatePurchase, OnPurchaseFailed clears the member
        // and answers its own copy, and the failed result is still found through this one.
        const CompletionSource<PurchaseResult> finished = *currentPurchaseTask;

        CompletionSource<std::pair<bool, std::string>> ban;
        StoreServices::Bans().Ask([ban](bool banned, std::string message) { ban.SetResult(banned, message); });
        const Task<std::pair<bool, std::string>> banAnswer = ban.GetTask();
        if ((co_await banAnswer).first) {
            analytics->TrackPurchaseFailure(product, "BANNED");
            ClearProductAndSetPurchaseProgressFalse();
            co_return PurchaseResult::Failed("User is banned from making purchases");
        }
        storeController->InitiatePurchase(productId);
        const Task<PurchaseResult> outcome = finished.GetTask();
        co_return co_await outcome;
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& error) {
        analytics->TrackPurchaseFailure(currentPurchaseProduct, error.what());
        ClearProductAndSetPurchaseProgressFalse();
        co_return PurchaseResult::Failed(std::string("Purchase failed: ") + error.what());
    }
}

// Sorts what the store reports into the running purchase and the rest. If the player is buying
// product A and the store reports an older sale of B, B goes to the unclaimed list and A's
// purchase is left running. Either way the answer is Pending, which keeps the sale open at the
// store until ConfirmPendingPurchase.
PurchaseProcessingResult StorePurchaseService::ProcessPurchase(const StoreProduct& product) {
    const std::string& id = product.definition.id;
    if (!currentPurchaseProduct || currentPurchaseProduct->GetProductId() != id) {
        unclaimed.push_back(product);
        // The exchange returns the old flag, so the first report starts the claiming run and later
        // ones only join the list while it waits: three reports in a row start one run.
        if (!std::exchange(claiming, true)) Run(ClaimWhenPlaying());
        return PurchaseProcessingResult::Pending;
    }
    pendingPurchases[id] = {DateTime::UtcNow(), id};
    ShowUI(PurchaseUIState::Processing);
    Run(ProcessAsync(id, product.transactionId));
    return PurchaseProcessingResult::Pending;
}

Task<> StorePurchaseService::ClaimWhenPlaying() {
    co_await WaitForSystemReadyAndPlayerInPosition();
    // Reset before the loop, and the list is emptied as the loop takes it: a sale reported while
    // these are being paid goes into the fresh list and starts a run of its own, without
    // disturbing the vector being walked.
    claiming = false;
    for (const StoreProduct& reported : std::exchange(unclaimed, {})) {
        if (PayUnclaimed(reported) && storeController) storeController->ConfirmPendingPurchase(reported.definition.id);
    }
}

// Returns true when the sale may be confirmed: its goods were given now or at an earlier time. On
// false the sale drops out of the list but stays open at the store. The delivered mark is keyed by
// transaction, not by product, so two separate sales of the same consumable are both paid.
bool StorePurchaseService::PayUnclaimed(const StoreProduct& reported) {
    const std::string& productId = reported.definition.id;
    // The goods were given and saved, but the game was gone before it could tell the store so.
    if (RDataIAP::WasDelivered(reported.transactionId)) return true;
    RProductData* product = productService ? productService->GetProductInfo(productId) : nullptr;
    if (!product || !GrantsDescribeGoods(*product)) {
        Log::Info("A purchase of {} waits for the code that sells it", productId);
        return false;
    }
    for (const RPurchaseGrant& grant : product->grantData->grants) {
        EconomyManager::IncreaseCurrency(grant.currencyType, grant.currencyAmount, std::string(kGrantSource));
    }
    // The mark comes after the goods and before the save, so one save can hold both. If the goods
    // were saved without the mark, another report of this sale would pay them twice.
    RDataIAP::MarkDelivered(reported.transactionId);
    EventManager::Game::OnSaveGameForAndroid.Invoke();
    CountTowardLifetimeRevenue(*product);
    Log::Info("A purchase of {} left open before was paid", productId);
    return true;
}

// An exception thrown before callbackRan is set leaves it false, and ProcessAsync keeps the sale
// open; one thrown after it still lets the sale be confirmed, so the goods are not given a second
// time. The purchase still counts as in progress while the callback runs, so a new one begun from
// there is refused.
void StorePurchaseService::HandleSuccessfulPurchase(RProductData& product, const std::string& transaction,
                                                    bool& callbackRan) {
    if (product.GetIfSubscription()) {
        analytics->TrackSubscriptionSuccess(SubscriptionTypeOf(product), product.originalPrice, product.price);
    } else {
        analytics->TrackPurchaseSuccess(product, product.price);
    }
    // Waiters resume inside this call: the buyer's callback, which grants the goods, has run when it returns.
    currentPurchaseTask->SetResult(PurchaseResult::Succeeded(&product));
    callbackRan = true;
    // The save before the grant could not hold the goods; this one does, with the mark that they were given, before
    // the store forgets the sale.
    RDataIAP::MarkDelivered(transaction);
    EventManager::Game::OnSaveGameForAndroid.Invoke();
    CountTowardLifetimeRevenue(product);
    EventManager::IAPShop::OnPurchase.Invoke(product.productType, product.iapName);
}

Task<> StorePurchaseService::ProcessAsync(std::string productId, std::string transaction) {
    bool callbackRan = false;
    try {
        HandleSuccessfulPurchase(*currentPurchaseProduct, transaction, callbackRan);
    } catch (const std::exception& error) {
        analytics->TrackPurchaseFailure(currentPurchaseProduct, error.what());
        ShowUI(PurchaseUIState::Failed);
        if (currentPurchaseTask) {
            currentPurchaseTask->SetResult(
                PurchaseResult::Failed(std::string("Purchase processing failed: ") + error.what()));
        }
    }
    pendingPurchases.erase(productId);
    ShowUI(PurchaseUIState::Complete);
    if (callbackRan) {
        ConfirmPendingPurchase(productId);
    } else {
        // Nothing was given: the store keeps the sale open and reports it again at the next start.
        ClearProductAndSetPurchaseProgressFalse();
    }
    co_return;
}

void StorePurchaseService::ConfirmPendingPurchase(const std::string& productId) {
    if (storeController) storeController->ConfirmPendingPurchase(productId);
    ClearProductAndSetPurchaseProgressFalse();
}

void StorePurchaseService::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason,
                                            std::string_view storeMessage) {
    if (!currentPurchaseProduct) {
        ClearProductAndSetPurchaseProgressFalse();
        return;
    }
    std::string message = fmt::format("Purchase failed - {}. Reason: {}", product.definition.id, reason);
    if (!storeMessage.empty()) message += fmt::format(". Message: {}", storeMessage);
    ShowUI(PurchaseUIState::Failed);
    if (currentPurchaseProduct->GetIfSubscription()) {
        analytics->TrackSubscriptionFailure(SubscriptionTypeOf(*currentPurchaseProduct), EnumName(reason));
    } else {
        analytics->TrackPurchaseFailure(currentPurchaseProduct, EnumName(reason));
    }
    // The source is copied out because the clearing resets the member, and it is answered last
    // because waiters can resume inside SetResult: they then find no purchase in progress and may
    // start another at once.
    const std::optional<CompletionSource<PurchaseResult>> finished = currentPurchaseTask;
    ClearProductAndSetPurchaseProgressFalse();
    if (finished) finished->SetResult(PurchaseResult::Failed(message));
}

// A deferred purchase ends here as a failure, so the player isn't held behind the overlay. If the
// store reports the sale later, with no matching purchase running, ProcessPurchase puts it on the
// unclaimed list.
void StorePurchaseService::OnDeferredPurchase(const StoreProduct&) {
    if (!currentPurchaseProduct) {
        ClearProductAndSetPurchaseProgressFalse();
        return;
    }
    analytics->TrackPurchaseFailure(currentPurchaseProduct, "DEFERRED");
    const std::optional<CompletionSource<PurchaseResult>> finished = currentPurchaseTask;
    ClearProductAndSetPurchaseProgressFalse();
    if (finished) finished->SetResult(PurchaseResult::Failed("Purchase deferred"));
}

// Consumables and subscriptions are passed over even when they have a receipt. Entries are
// compared by pointer, which works because GetProductInfo returns the shared catalogue entry, so a
// product already in the list is not added twice.
void StorePurchaseService::GetRestoredProducts(std::vector<RProductData*>& restored) const {
    if (!storeController || !productService) return;
    for (const StoreProduct& owned : storeController->Products()) {
        if (!owned.hasReceipt) continue;
        RProductData* product = productService->GetProductInfo(owned.definition.id);
        if (!product || product->productType != ProductType::NonConsumable) continue;
        if (std::ranges::find(restored, product) == restored.end()) restored.push_back(product);
    }
}

void StorePurchaseService::ClearProductAndSetPurchaseProgressFalse() {
    pendingPurchases.clear();
    currentPurchaseProduct = nullptr;
    currentPurchaseTask.reset();
    SetPurchaseInProgress(false);
}

void StorePurchaseService::SetPurchaseInProgress(bool value) {
    isPurchaseInProgress = value;
    IAPEventBus::Invoke_IAPLoadingUI(value, "");
}

void StorePurchaseService::SetRestoreInProgress(bool value) {
    isRestoreInProgress = value;
    IAPEventBus::Invoke_IAPLoadingUI(value, "");
}

void StorePurchaseService::ShowUI(PurchaseUIState state) {
    switch (state) {
        case PurchaseUIState::Processing: IAPEventBus::Invoke_IAPLoadingUI(true, ""); break;
        case PurchaseUIState::Complete: IAPEventBus::Invoke_IAPLoadingUI(false, "PURCHASE\nCOMPLETE!"); break;
        case PurchaseUIState::Failed: IAPEventBus::Invoke_IAPLoadingUI(false, "PURCHASE\nFAILED!"); break;
        case PurchaseUIState::Restoring: IAPEventBus::Invoke_IAPLoadingUI(true, "PURCHASE\nRESTORING..."); break;
    }
}

SubscriptionType StorePurchaseService::SubscriptionTypeOf(const RProductData& product) {
    if (product.iapName == IAPNames::annually) return SubscriptionType::Annually;
    if (product.iapName == IAPNames::monthly) return SubscriptionType::Monthly;
    // Callers check GetIfSubscription first, since a product that is neither annual nor monthly
    // comes out as Weekly, even one that is no subscription.
    return SubscriptionType::Weekly;
}

Task<std::vector<RProductData*>> StorePurchaseService::RestorePurchases() {
    std::vector<RProductData*> restored;
    if (isPurchaseInProgress || isRestoreInProgress) co_return restored;
    try {
        pendingPurchases.clear();
        SetRestoreInProgress(true);
        // Follows the flag, whose setter puts up the default text; in the other order the player
        // would read that a purchase is in progress.
        ShowUI(PurchaseUIState::Restoring);
        CompletionSource<bool> answered;
        auto collect = [this, &restored] { GetRestoredProducts(restored); };
        // A platform without a restore of its own never answers, and the wait runs out.
        if (storeController) {
            // The lambda refers to a local of this coroutine, so it must not touch the list once
            // the coroutine has moved on. The timeout branch cancels the source, and a late answer
            // then returns at the IsDone test. When the answer is in time, the list is filled
            // before SetResult, because the waiter may read it as soon as it resumes.
            storeController->RestoreTransactions(WhileAlive(this, [answered, collect](bool success, std::string) {
                if (answered.IsDone()) return;
                if (success) collect();
                answered.SetResult(success);
            }));
        }
        const Task<bool> answer = answered.GetTask();
        if (co_await WhenAny(answer, Delay(RESTORE_TIMEOUT_SECONDS, Clock::Scaled)) == 0) {
            if (answer.Result()) {
                analytics->TrackRestoreComplete(restored);
            } else {
                analytics->TrackRestoreFailure("the store refused");
                restored.clear();
            }
        } else {
            answered.Cancel();
            analytics->TrackRestoreFailure("TIMEOUT");
        }
    } catch (const Cancelled&) {
        SetRestoreInProgress(false);
        throw;
    } catch (const std::exception& error) {
        analytics->TrackRestoreFailure(error.what());
        restored.clear();
    }
    SetRestoreInProgress(false);
    co_return restored;
}

// --- the controller

void PurchaseController::InitializeServices() {
    analyticsService = std::make_shared<GameAnalyticsService>();
    productService = std::make_shared<StoreProductService>(productContainer);
    StorePurchaseService* service = Find<StorePurchaseService>();
    if (!service) service = &GetObject().Add<StorePurchaseService>();
    service->Initialize(analyticsService, productService);
    purchaseService = service;
}

Task<bool> PurchaseController::Initialize() {
    InitializeServices();
    const Task<bool> started = purchaseService->InitializePurchasing(productContainer->products);
    if (!co_await started) co_return false;
    // The store pointer exists only once InitializePurchasing has run. Until it is passed on here,
    // the product service finds nothing, since its lookup needs both the flag and the store.
    productService->SetStoreController(purchaseService->StoreController());
    UpdateProducts();
    co_return true;
}

Task<PurchaseResult> PurchaseController::PurchaseProduct(std::string productId) {
    // This guard also covers the next line: InitializeServices sets purchaseService along with
    // productService, so the second being there implies the first.
    if (!productService || !productService->IsInitialized())
        co_return PurchaseResult::Failed("Service not initialized");
    if (purchaseService->IsPurchaseInProgress()) co_return PurchaseResult::Failed("Purchase already in progress");
    const Task<PurchaseResult> result = purchaseService->PurchaseProduct(std::move(productId));
    co_return co_await result;
}

Task<std::vector<RProductData*>> PurchaseController::RestorePurchases() {
    if (!productService || !productService->IsInitialized()) co_return std::vector<RProductData*>{};
    const Task<std::vector<RProductData*>> restored = purchaseService->RestorePurchases();
    co_return co_await restored;
}

// Refreshes the very object passed in and does not search the catalogue as the product service
// does. A product that the store doesn't know keeps its old data, and the result is null.
RProductData* PurchaseController::GetProductInfo(RProductData* product) {
    if (!product || !purchaseService || !purchaseService->StoreController()) return nullptr;
    const StoreProduct* known = purchaseService->StoreController()->WithId(product->GetProductId());
    if (!known) return nullptr;
    CopyStoreInformation(*product, *known);
    return product;
}

void PurchaseController::UpdateProducts() {
    for (const Asset<RProductData>& product : productContainer->products) GetProductInfo(product.Get());
}

// --- the door

PurchaseController* RPurchase::Controller() {
    return controller->Get();
}

void RPurchase::Execute() {
    Run(ExecuteAsync());
}

Task<bool> RPurchase::InitializePurchasing() {
    *controller = purchaseController;
    KeepAcrossScenes(purchaseController->GetObject());
    return purchaseController->Initialize();
}

Task<> RPurchase::ExecuteAsync() {
    const Task<bool> started = InitializePurchasing();
    // Leaves early on success and on failure alike, and otherwise gives up after the fifth wait.
    // The flags below are raised in each case, so they say that the start-up wait is over, not
    // that the store answered.
    for (int waits = 0; started.Status() != TaskStatus::Succeeded && waits < kStartupWaits; ++waits) {
        if (started.IsDone()) break;
        co_await Delay(kStartupWaitSeconds, Clock::Real);
    }
    isCompleted = true;
    *isInitialized = true;
    *StoreFlags::isInitialized = true;
}

// The callback gives the goods, and it runs while HandleSuccessfulPurchase is still inside
// SetResult, before the delivery is marked and saved. Awaiting anything between the result and the
// callback would break that order: the save could miss the goods and the sale be confirmed without
// them.
Task<> RPurchase::BuyProduct(RProductData* product, Action onPurchase) {
    PurchaseController* buyer = Controller();
    if (!product || !buyer) co_return;
    try {
        const Task<PurchaseResult> bought = buyer->PurchaseProduct(product->GetProductId());
        const PurchaseResult result = co_await bought;
        if (result.Success && onPurchase) onPurchase();
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("A purchase of {} ended with an error: {}", product->GetProductId(), error.what());
    }
}

Task<> RPurchase::RestorePurchases(std::function<void(std::vector<RProductData*>)> onRestored) {
    PurchaseController* restorer = Controller();
    if (!restorer) co_return;
    try {
        const Task<std::vector<RProductData*>> restored = restorer->RestorePurchases();
        std::vector<RProductData*> products = co_await restored;
        // Runs after a refused or timed-out restore too, with an empty list; a missing controller
        // or an exception skips it.
        if (onRestored) onRestored(std::move(products));
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("Restoring purchases ended with an error: {}", error.what());
    }
}

}  // namespace zarv
