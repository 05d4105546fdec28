#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "game/app/remote/remote_defaults.h"
#include "game/app/services/r_converter_asset.h"
#include "game/vocabulary/farm.h"

namespace zarv {

/// Whether an income table holds amounts per minute or per hour.
ZARV_ENUM(FarmCalcTime, Minutes, Hours);
ZARV_ENUM(FarmUpgradeType, Income, Capacity);

/// One upgrade's table for one farm level. A row's currencies are the price of the step to the next row.
using FarmUpgrades = RConverterAsset;

struct FarmUpgradeConfigs {
    Sprite icon;
    std::string title;
    std::string description;
    /// A table for each farm level.
    std::vector<Asset<FarmUpgrades>> upgrades;

    void Describe(Fields& fields);
};

struct FarmUpgrade {
    FarmUpgradeType type{};
    Asset<FarmUpgradeConfigs> configs;

    void Describe(Fields& fields) { fields("type", type)("configs", configs); }
};

struct FarmUpgradeCollections {
    std::vector<FarmUpgrade> upgrades;

    /// The first of that type, or null.
    const FarmUpgrade* Get(FarmUpgradeType type) const;
    void Describe(Fields& fields) { fields("upgrades", upgrades); }
};

struct FarmConfigs {
    struct FarmLevelUpSettings {
        /// Entry i is the price of going from level i to the next.
        std::vector<CurrencyAmount> AmountsForLevelUps;

        void Describe(Fields& fields) { fields("AmountsForLevelUps", AmountsForLevelUps); }
    };

    FarmType type{};
    /// What the farm produces.
    CurrencyType currency{};
    FarmCalcTime farmCalcTime{};
    std::vector<Sprite> levelIcons;
    FarmLevelUpSettings levelUpSettings;
    Asset<FarmUpgradeCollections> collections;
    Sprite worldButtonIcon;
    std::string worldButtonText;
    std::string spaceHeadText;
    /// The level-up prices for when remote configuration gives none.
    JsonText jsonStr;

    /// Takes the prices of the remote text, or else of `jsonStr`. Too few, or a broken text, leave them as they are.
    void ReadLevelUpPrices(const std::string& remoteText);
    /// Counted from 0.
    int MaxLevel() const;
    /// The tag of the farm's payments and payouts.
    std::string Source() const { return std::string(EnumName(type)); }
    void Describe(Fields& fields);
};

/// The pictures by which quests ask for a farm upgrade.
struct FarmIconCollectionSO {
    struct UpgradeIconPair {
        FarmUpgradeType upgradeType{};
        Sprite icon;

        void Describe(Fields& fields) { fields("upgradeType", upgradeType)("icon", icon); }
    };

    std::vector<UpgradeIconPair> upgradeIcons;

    /// Empty for a type without one.
    Sprite GetIcon(FarmUpgradeType type) const;
    void Describe(Fields& fields) { fields("upgradeIcons", upgradeIcons); }
};

}  // namespace zarv
