#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "engine/ui/text.h"

#include "engine/async/completion_source.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/tween/tween_handle.h"
#include "game/app/startup/app_start.h"
#include "game/framework/r_behaviour.h"
#include "game/shop/purchase/r_product_data.h"
#include "game/vocabulary/shop.h"
#include "platform/store/in_app_store.h"

namespace zarv {

/// How a purchase ended. Only `Success` is read by buyers; the message is for the log.
struct PurchaseResult {
    bool Success = false;
    std::string Message;
    RProductData* Product = nullptr;

    static PurchaseResult Succeeded(RProductData* product) { return {true, "Purchase successful", product}; }
    static PurchaseResult Failed(std::string message) { return {false, std::move(message), nullptr}; }
};

struct PurchaseProcessingState {
    DateTime StartTime;
    std::string ProductId;
};

ZARV_ENUM(PurchaseUIState, Processing, Complete, Failed, Restoring);

/// Analytics, the attribution event, the save and the toast of each outcome.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void TrackPurchaseSuccess(const RProductData& product, double price) = 0;
    virtual void TrackPurchaseFailure(const RProductData* product, const std::string& reason) = 0;
    virtual void TrackSubscriptionSuccess(SubscriptionType type, double configuredPrice, double storePrice) = 0;
    virtual void TrackSubscriptionFailure(SubscriptionType type, const std::string& reason) = 0;
    virtual void TrackRestoreComplete(const std::vector<RProductData*>& products) = 0;
    virtual void TrackRestoreFailure(const std::string& reason) = 0;
};

class GameAnalyticsService final : public IAnalyticsService {
public:
    void TrackPurchaseSuccess(const RProductData& product, double price) override;
    void TrackPurchaseFailure(const RProductData* product, const std::string& reason) override;
    void TrackSubscriptionSuccess(SubscriptionType type, double configuredPrice, double storePrice) override;
    void TrackSubscriptionFailure(SubscriptionType type, const std::string& reason) override;
    void TrackRestoreComplete(const std::vector<RProductData*>& products) override;
    void TrackRestoreFailure(const std::string& reason) override;
};

class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
    virtual Task<bool> InitializePurchasing(std::vector<Asset<RProductData>> products) = 0;
    virtual Task<PurchaseResult> PurchaseProduct(std::string productId) = 0;
    virtual Task<std::vector<RProductData*>> RestorePurchases() = 0;
    virtual bool IsPurchaseInProgress() const = 0;
    virtual bool IsInitialized() const = 0;
};

/// The store's listener: one purchase at a time, from the request to the store's confirmation.
class StorePurchaseService final : public RBehaviour, public IPurchaseService, public StoreListener {
public:
    static constexpr double RESTORE_TIMEOUT_SECONDS = 30;

    ~StorePurchaseService() override;

    void Initialize(std::shared_ptr<IAnalyticsService> analytics, std::shared_ptr<StoreProductService> productService);
    Task<bool> InitializePurchasing(std::vector<Asset<RProductData>> products) override;
    Task<PurchaseResult> PurchaseProduct(std::string productId) override;
    Task<std::vector<RProductData*>> RestorePurchases() override;
    bool IsPurchaseInProgress() const override { return isPurchaseInProgress; }
    bool IsInitialized() const override { return isInitialized; }
    InAppStore* StoreController() const { return storeController; }

    void OnInitialized() override;
    void OnInitializeFailed(StoreInitializationFailure reason, std::string_view message) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason, std::string_view message) override;
    void OnDeferredPurchase(const StoreProduct& product) override;

private:
    Task<> ProcessAsync(std::string productId, std::string transaction);
    /// Reports the sale, has the buyer's callback grant the goods and saves them; `callbackRan` is set once it has.
    void HandleSuccessfulPurchase(RProductData& product, const std::string& transaction, bool& callbackRan);
    /// Pays a purchase that the store reports while it is not the one being bought: one that an earlier run left
    /// open, or a deferred payment gone through. False when the product's goods are given by whoever sells it.
    bool PayUnclaimed(const StoreProduct& reported);
    /// The wallet is there to pay into only once the game is up.
    Task<> ClaimWhenPlaying();
    void ConfirmPendingPurchase(const std::string& productId);
    /// Appends to `restored` each catalogue product that the account owns and that is kept for good, once.
    void GetRestoredProducts(std::vector<RProductData*>& restored) const;
    void ClearProductAndSetPurchaseProgressFalse();
    void SetPurchaseInProgress(bool value);
    void SetRestoreInProgress(bool value);
    static void ShowUI(PurchaseUIState state);
    static SubscriptionType SubscriptionTypeOf(const RProductData& product);

    std::map<std::string, PurchaseProcessingState> pendingPurchases;
    InAppStore* storeController = nullptr;
    /// Shared with the controller that made them: they last as long as either of the two.
    std::shared_ptr<IAnalyticsService> analytics;
    std::shared_ptr<StoreProductService> productService;
    bool isPurchaseInProgress = false;
    bool isRestoreInProgress = false;
    RProductData* currentPurchaseProduct = nullptr;
    std::optional<CompletionSource<bool>> initializationTask;
    std::optional<CompletionSource<PurchaseResult>> currentPurchaseTask;
    bool isInitialized = false;
    std::vector<StoreProduct> unclaimed;
    bool claiming = false;
};

/// Makes and holds the purchase services. It lives across scenes, from the start-up on.
class PurchaseController : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("productContainer", productContainer); }

    Task<bool> Initialize();
    Task<PurchaseResult> PurchaseProduct(std::string productId);
    Task<std::vector<RProductData*>> RestorePurchases();
    void UpdateProducts();
    RProductData* GetProductInfo(RProductData* product);
    const Asset<RProductContainer>& ProductContainer() const { return productContainer; }
    StoreProductService* ProductService() const { return productService.get(); }

private:
    void InitializeServices();

    Asset<RProductContainer> productContainer;
    std::shared_ptr<IAnalyticsService> analyticsService;
    std::shared_ptr<StoreProductService> productService;
    Ref<StorePurchaseService> purchaseService;
};

/// The store's start-up task, and the one door through which everything is bought for money.
class RPurchase : public RBehaviour, public IRTask {
public:
    void Describe(Fields& fields) override { fields("purchaseController", purchaseController); }

    bool IsCompleted() const override { return isCompleted; }
    void Execute() override;
    Task<bool> InitializePurchasing();

    /// `onPurchase` runs only after a successful purchase.
    static Task<> BuyProduct(RProductData* product, Action onPurchase);
    static Task<> RestorePurchases(std::function<void(std::vector<RProductData*>)> onRestored);
    /// True once the start-up has stopped waiting for the store, whether or not it answered.
    static bool IsInitialized() { return *isInitialized; }
    static PurchaseController* Controller();

private:
    Task<> ExecuteAsync();

    Ref<PurchaseController> purchaseController;
    bool isCompleted = false;

    static inline Static<bool> isInitialized;
    static inline Static<Ref<PurchaseController>> controller;
};

/// The overlay shown while a purchase or a restore runs.
namespace IAPEventBus {
inline Event<bool, std::string> OnIAPLoadingUI;
void Invoke_IAPLoadingUI(bool isShow, const std::string& message);
}  // namespace IAPEventBus

class IAPLoadingUI : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("loadingText", loadingText)("loadingCircle", loadingCircle); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool isShow, const std::string& message);

    Ref<Text> loadingText;
    Ref<Transform> loadingCircle;
    Tween tween;
};

}  // namespace zarv
