#pragma once

#include <limits>

#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "game/app/services/r_converter_asset.h"
#include "game/vocabulary/bot.h"

namespace zarv {

/// The sea a bot shop stands in; its number is the level's.
ZARV_ENUM(BotShopArea, CoralSea = 1, DeepSea = 2);
/// The seas by number, as the levels and the bots' saved areas count them.
inline constexpr int kCoralSeaArea = static_cast<int>(BotShopArea::CoralSea);
inline constexpr int kDeepSeaArea = static_cast<int>(BotShopArea::DeepSea);
/// Names a shop to analytics.
ZARV_ENUM(BotShopType, CoralSeaBotShop, DeepSeaBotShop);

/// One row of a bot shop: a table whose row L is the value at level L and the price of going to L + 1. The last row
/// is the maximum.
struct BotShopItemConfig : RConverterAsset {
    /// The count row that a capacity or speed row waits for; none for count rows.
    Asset<BotShopItemConfig> parent;
    BotShopUpdateType updateType{};
    Sprite icon;
    std::string title;
    /// `{0}` takes the value at the current level and `{1}` the next.
    std::string description;

    void Describe(Fields& fields);

    /// +infinity outside the table.
    float GetValue(int level) const {
        return InTable(level) ? upgrades[level].value : std::numeric_limits<float>::infinity();
    }
    /// Empty outside the table.
    std::vector<CurrencyAmount> GetCurrencies(int level) const {
        return InTable(level) ? upgrades[level].currencies : std::vector<CurrencyAmount>{};
    }
    int GetUpdateCount() const { return static_cast<int>(upgrades.size()); }
    bool IsMaxLevel(int level) const { return level >= GetUpdateCount() - 1; }

private:
    bool InTable(int level) const { return level >= 0 && level < GetUpdateCount(); }
};

/// The rows of one sea's shops.
struct BotShopConfigs {
    BotShopArea area = BotShopArea::CoralSea;
    std::vector<Asset<BotShopItemConfig>> items;

    void Describe(Fields& fields) { fields("area", area)("items", items); }
    /// The first row of that kind, or null.
    const BotShopItemConfig* GetConfig(BotShopUpdateType type) const;
};

struct BotShopContainer {
    std::vector<BotShopConfigs> botShopConfigs;

    void Describe(Fields& fields) { fields("botShopConfigs", botShopConfigs); }
    /// The first of that sea, or null.
    const BotShopConfigs* GetConfig(BotShopArea area) const { return GetConfig(static_cast<int>(area)); }
    const BotShopConfigs* GetConfig(int area) const;
};

}  // namespace zarv
