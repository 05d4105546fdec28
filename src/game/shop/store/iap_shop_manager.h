#pragma once

#include <memory>
#include <vector>

#include "engine/core/static.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_iap.h"
#include "game/shop/store/shop_configs.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

struct OfferDealGrant;

/// The shop's keeper: its saved records, what a purchase pays into the wallet, and the infinite keys. Its state is
/// static, so that items, screens and deals reach it from anywhere.
class IAPShopManager : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("productContainer", productContainer)("configs", configs); }
    void Construct(RDataIAP& dataIAP);

    static const ShopGlobalConfigs& Configs();
    static const ShopGlobalConfigs& GetConfigs() { return Configs(); }
    static const RProductContainer* Products();

    static ShopUpgradeData GetShopUpgradeLevel(ShopUpgradeType type);
    static void SetShopUpgradeLevel(ShopUpgradeType type, const ShopUpgradeData& data);
    static ShopFreeCurrencyData GetShopFreeCurrencyData(CurrencyType type);
    static void SetShopFreeCurrencyData(CurrencyType type, const ShopFreeCurrencyData& data);
    static ShopTabCurrencyData GetShopTabCurrencyData(const std::string& tab);
    static void SetShopTabCurrencyData(const std::string& tab, const ShopTabCurrencyData& data);
    static bool GetSpecialOfferPurchased(ShopSpecialOfferType type);
    static void SetSpecialOfferPurchased(ShopSpecialOfferType type, bool isPurchased);

    static bool GetInfiniteBottleKey();
    static bool GetInfiniteFishBoneKey();
    static bool GetInfiniteShellBlueKey();
    static bool GetInfiniteDeepBoneKey();
    static bool GetInfiniteBombKey();
    static bool GetInfiniteEsncKey();

    /// Pays a product's grants, raised by the sale bonus in percent, then a deal's own grants as they are.
    static void GrantUser(const RPurchaseGrantData* grantData, const std::vector<OfferDealGrant>* offerDealGrants,
                          float bonusAmount);
    static std::vector<CurrencyAmount> ConvertGrandDataToCurrencyAmountList(
        const RPurchaseGrantData* grantData, const std::vector<OfferDealGrant>* offerDealGrants, float bonusAmount);

private:
    Asset<RProductContainer> productContainer;
    Asset<ShopGlobalConfigs> configs;

    static inline Static<RDataIAP*> dataIAP;
    static inline Static<Asset<RProductContainer>> products;
    static inline Static<Asset<ShopGlobalConfigs>> globalConfigs;
};

/// Reports every shop upgrade bought.
class IAPRAnalytics : public RBehaviour {
public:
    void OnCreate() override;

private:
    void OnIAPShopUpgradePurchased(ShopUpgradeType type);
};

}  // namespace zarv
