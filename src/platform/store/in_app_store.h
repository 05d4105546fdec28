#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"

namespace zarv {

/// How the store sells a product: used up, kept for good, or held while it is paid for.
ZARV_ENUM(StoreProductKind, Consumable, NonConsumable, Subscription);

ZARV_ENUM(StoreInitializationFailure, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);

ZARV_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
          UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

/// The listener's answer to a reported purchase: finished, or held open until the game confirms it.
ZARV_ENUM(PurchaseProcessingResult, Complete, Pending);

struct StoreProductDefinition {
    std::string id;
    StoreProductKind kind = StoreProductKind::Consumable;
};

/// What the store says of a product, in the player's own currency.
struct StoreProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

struct StoreProduct {
    StoreProductDefinition definition;
    StoreProductMetadata metadata;
    /// The account holds a purchase of it: a kept product, a subscription still paid for, or any purchase that the
    /// game has not yet confirmed.
    bool hasReceipt = false;
    std::string transactionId;
};

/// Hears the store. Every call comes on the main thread.
class StoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreInitializationFailure reason, std::string_view message) = 0;
    /// A purchase went through; answering Pending keeps it open, and reported again at the next start, until
    /// `ConfirmPendingPurchase`.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason,
                                  std::string_view message) = 0;
    /// The payment waits for someone else's approval; it is reported by `ProcessPurchase` if it comes.
    virtual void OnDeferredPurchase(const StoreProduct& product) = 0;

protected:
    ~StoreListener() = default;
};

/// The platform's in-app store.
class InAppStore {
public:
    virtual ~InAppStore() = default;

    /// Registers the products and answers later through the listener, which the store holds until `Detach`. Purchases
    /// left open by an earlier run are reported after `OnInitialized`.
    virtual void Initialize(std::vector<StoreProductDefinition> products, StoreListener& listener) = 0;
    /// Stops every call to the listener.
    virtual void Detach(const StoreListener& listener) = 0;
    /// Empty until the store has initialised.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    virtual const StoreProduct* WithId(std::string_view id) const = 0;
    virtual void InitiatePurchase(std::string_view id) = 0;
    virtual void ConfirmPendingPurchase(std::string_view id) = 0;
    /// Asks the platform to give back the account's purchases. False when this platform has no way to: then `done`
    /// is never called.
    virtual bool RestoreTransactions(std::function<void(bool success, std::string message)> done) = 0;
};

}  // namespace zarv
