#pragma once

#include <memory>
#include <string>

#include "game/persistence/repositories/migrating_r_data.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/shop.h"

namespace zarv::inline GAME::inline DAL {

/// What the shop remembers of the player's purchases.
class RDataIAP : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    ShopUpgradeData GetShopUpgradeLevel(ShopUpgradeType type);
    void SetShopUpgradeLevel(ShopUpgradeType type, const ShopUpgradeData& data);
    /// Once a tab has been set, the list in the result is the stored one.
    ShopTabCurrencyData GetShopTabCurrencyData(const std::string& tabName);
    void SetShopTabCurrencyData(const std::string& tabName, const ShopTabCurrencyData& data);
    bool GetSpecialOfferPurchased(ShopSpecialOfferType type);
    void SetSpecialOfferPurchased(ShopSpecialOfferType type, bool isPurchased);

    bool GetInfiniteBottleKey();
    void SetInfiniteBottleKey(bool isOwned);
    bool GetInfiniteFishBoneKey();
    void SetInfiniteFishBoneKey(bool isOwned);
    bool GetInfiniteShellBlueKey();
    void SetInfiniteShellBlueKey(bool isOwned);
    bool GetInfiniteDeepBoneKey();
    void SetInfiniteDeepBoneKey(bool isOwned);
    bool GetInfiniteBombKey();
    void SetInfiniteBombKey(bool isOwned);
    bool GetInfiniteEsncKey();
    void SetInfiniteEsncKey(bool isOwned);

    std::shared_ptr<ShopFreeCurrencyData> GetShopFreeCurrencyData(CurrencyType type);
    void SetShopFreeCurrencyData(CurrencyType type, std::shared_ptr<ShopFreeCurrencyData> data);

    /// Whether the goods of that store transaction were given; marking one keeps the last few hundred.
    static bool WasDelivered(const std::string& transaction);
    static void MarkDelivered(const std::string& transaction);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
