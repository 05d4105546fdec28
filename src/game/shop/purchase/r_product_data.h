#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/iap_names.h"
#include "game/vocabulary/offer_name.h"

namespace zarv {

class InAppStore;
struct StoreProduct;

/// One thing a product gives. A changeable one follows its offer's amount.
struct RPurchaseGrant {
    bool hasChangableOffer = false;
    OfferName offerName{};
    CurrencyType currencyType{};
    double currencyAmount = 0;

    void Describe(Fields& fields) {
        fields("hasChangableOffer", hasChangableOffer)("offerName", offerName)("currencyType", currencyType)(
            "currencyAmount", currencyAmount);
    }
};

struct RPurchaseGrantData {
    std::vector<RPurchaseGrant> grants;

    void Describe(Fields& fields) { fields("grants", grants); }
};

/// A product sold for money. What the store says of it is written in at run time and kept in memory only.
struct RProductData {
    IAPNames iapName{};
    ProductType productType = ProductType::Consumable;
    Asset<RPurchaseGrantData> grantData;
    Sprite productSprite;
    /// The price in US dollars, reported to analytics and shown where the store has no price of its own.
    float originalPrice = 0;
    std::string adjustId;

    std::string title;
    std::string description;
    double price = 0;
    std::string priceString;
    std::string currencyCode;
    bool purchasedBefore = false;

    void Describe(Fields& fields) {
        fields("iapName", iapName)("productType", productType)("grantData", grantData)("productSprite", productSprite)(
            "originalPrice", originalPrice)("adjustId", adjustId);
    }

    static constexpr std::string_view _productPrefix = "com.kesrastudios.zarvelune.";
    static std::string_view GetPrefix() { return _productPrefix; }
    std::string GetProductId() const;
    /// The store's price, or the configured one where the store gives only its placeholder.
    std::string GetPrice() const;
    bool GetIfSubscription() const { return productType == ProductType::Subscription; }
};

/// The catalogue, in order. The products are shared: what the store writes into one is seen through every list.
struct RProductContainer {
    std::vector<Asset<RProductData>> products;

    void Describe(Fields& fields) { fields("products", products); }

    RProductData* GetProductData(IAPNames name) const;
};

/// Finds catalogue products by store identifier, once the store has started.
class IProductService {
public:
    virtual ~IProductService() = default;
    virtual void SetStoreController(InAppStore* store) = 0;
    virtual RProductData* GetProductInfo(std::string_view id) = 0;
    virtual void UpdateProducts() = 0;
    virtual bool IsInitialized() const = 0;
    virtual const std::vector<Asset<RProductData>>& GetAllProducts() const = 0;
};

class StoreProductService final : public IProductService {
public:
    explicit StoreProductService(Asset<RProductContainer> container) : productContainer(std::move(container)) {}

    void SetStoreController(InAppStore* store) override { storeController = store; }
    void SetInitialized(bool initialized) { isInitialized = initialized; }
    bool IsInitialized() const override { return isInitialized; }
    RProductData* GetProductInfo(std::string_view id) override;
    void UpdateProducts() override;
    const std::vector<Asset<RProductData>>& GetAllProducts() const override { return productContainer->products; }

private:
    InAppStore* storeController = nullptr;
    Asset<RProductContainer> productContainer;
    bool isInitialized = false;
};

/// Copies what the store says of a product into it.
void CopyStoreInformation(RProductData& product, const StoreProduct& source);

}  // namespace zarv
