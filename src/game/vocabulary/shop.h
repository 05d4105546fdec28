#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/shared_list.h"

namespace zarv {

ZARV_ENUM(ShopUpgradeType, ExtraXP, CatchingSpeed, ExtraResources);

/// `Peals` is the name that remote configuration and saves use.
ZARV_ENUM(ShopPanelNames, None, Upgrades, FishBoneAndShellBlue, Peals, Keys, Event, Energy);
ZARV_ENUM(ShopPanelType, Currency, Upgrade, Special);
/// How a shop item is paid: for nothing on a cooldown, with another currency, or with money through the store.
ZARV_ENUM(IAPurchaseType, Free, Currency, Dravenlo);

ZARV_ENUM(ShopSpecialOfferType, SpecialOfferFirst, Subscription, SpecialOfferSecond);

/// A tab is saved under its member's name.
ZARV_ENUM(ShopTabsType, Main, Level1, Level2);

ZARV_ENUM(SubscriptionType, Weekly, Monthly, Annually);

struct ShopUpgradeData {
    int level = 0;
    double value = 0;

    void Describe(Fields& fields) { fields("level", level)("value", value); }
};

struct ShopTabCurrencyData {
    SharedList<CurrencyType> openedCurrencies = NewList<CurrencyType>();

    void Describe(Fields& fields) { fields("openedCurrencies", openedCurrencies); }
};

/// A free item of the shop and its cooldown.
struct ShopFreeCurrencyData {
    bool didCollected = false;
    float cooldownTime = 0;
    std::optional<std::string> cooldownTimeString{};

    void Describe(Fields& fields) {
        fields("didCollected", didCollected)("cooldownTime", cooldownTime);
        fields("cooldownTimeString", cooldownTimeString);
    }
};

}  // namespace zarv
