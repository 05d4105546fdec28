/*
 * Holds what the shop saves: upgrade levels, infinite keys, opened currency tabs, special offers
 * and delivered purchases. IAPData is the root and reaches the other records through lists and a
 * shared pointer that are created with it. PlayerDataModel in turn holds an IAPData, so the shop's
 * state is saved as part of the player's.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/fields.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/shared_list.h"
#include "game/vocabulary/shop.h"

namespace zarv::inline GAME::inline DAL {

struct IAPUpgradeData {
    ShopUpgradeType iapUpgradeType{};
    int level = 0;
    double value = 0;

    void Describe(Fields& fields) { fields("type", iapUpgradeType)("lvl", level)("val", value); }
};

struct IAPInfiniteKeys {
    // These flags are separate from the infinite key amounts in CurrencyData. Nothing here keeps
    // the two in step, so setting a flag leaves the amount unchanged.
    bool infiniteBottleKey = false;
    bool infiniteFishBoneKey = false;
    bool infiniteShellBlueKey = false;
    bool infiniteDeepBoneKey = false;
    bool infiniteBombKey = false;
    bool infiniteEsncKey = false;

    void Describe(Fields& fields) {
        fields("infBottle", infiniteBottleKey)("infFishbone", infiniteFishBoneKey);
        fields("infShellBlue", infiniteShellBlueKey)("infDeepbone", infiniteDeepBoneKey);
        fields("infBomb", infiniteBombKey)("infEsnc", infiniteEsncKey);
    }
};

struct TabCurrencyData {
    std::string tabName{};
    SharedList<CurrencyType> openedCurrencies = NewList<CurrencyType>();

    void Describe(Fields& fields) { fields("tabName", tabName)("openedCurrencies", openedCurrencies); }
};

struct IAPSpecialOfferData {
    ShopSpecialOfferType iapSpecialOfferType{};
    bool isPurchased = false;

    void Describe(Fields& fields) { fields("type", iapSpecialOfferType)("isPurchased", isPurchased); }
};

/// What the shop remembers.
struct IAPData {
    // The member has the same name as its element type, so the type needs the DAL qualifier:
    // inside this struct the plain name means the list.
    SharedList<DAL::IAPUpgradeData> IAPUpgradeData = NewList<DAL::IAPUpgradeData>();
    std::shared_ptr<IAPInfiniteKeys> InfiniteKeys = std::make_shared<IAPInfiniteKeys>();
    SharedList<TabCurrencyData> OpenedTabs = NewList<TabCurrencyData>();
    SharedList<IAPSpecialOfferData> SpecialOffers = NewList<IAPSpecialOfferData>();
    /// The store's transactions whose goods this game holds, newest last: saved with the wallet, so that a
    /// purchase the store reports again after a kill is never paid twice.
    SharedList<std::string> DeliveredPurchases = NewList<std::string>();

    // "Delivered" has to stay in this description: if the transactions were not saved, a purchase
    // reported again after a restart would look new.
    void Describe(Fields& fields) {
        fields("Upgrades", IAPUpgradeData)("InfKeys", InfiniteKeys)("OpenedTabs", OpenedTabs);
        fields("SpecOffers", SpecialOffers)("Delivered", DeliveredPurchases);
    }
};

}  // namespace zarv::inline GAME::inline DAL
