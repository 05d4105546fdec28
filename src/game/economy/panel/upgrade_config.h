#pragma once

#include "engine/core/errors.h"
#include "game/economy/panel/upgrade_item_data.h"
#include "game/vocabulary/stat_event_data.h"

namespace zarv {

/// The price of leaving one panel level.
class UpgradeLevelUpData {
public:
    const std::vector<CurrencyAmount>& AmountsForLevelUps() const { return amountsForLevelUps; }

    void Describe(Fields& fields) { fields("amountsForLevelUps", amountsForLevelUps); }

private:
    std::vector<CurrencyAmount> amountsForLevelUps;
};

/// The stat bonus that comes with a panel level.
struct BMarketLevelUpStatData {
    StatName statName{};
    StatCalculationType calculationType{};
    double value = 0;
    /// Shown before the level is bought.
    std::string description;

    void Describe(Fields& fields) {
        fields("statName", statName)("calculationType", calculationType)("value", value)("description", description);
    }
};

/// What an upgrade panel sells. Its levels run from 0 to `MaxPanelLevel`.
template <class TUpgradeItemData>
class UpgradeConfigSO {
public:
    using Type = TUpgradeItemData::Type;

    const std::string& Title() const { return title; }
    int MaxPanelLevel() const { return static_cast<int>(panelLevelUps.size()); }

    /// In the order in which they are shown.
    const std::vector<TUpgradeItemData>& Items() const { return items; }
    int GetUpgradeItemsCount() const { return static_cast<int>(items.size()); }

    int GetMaxUpgradeLevel(int panelLevel, Type type) const { return ItemOf(type).GetUpgradeMaxLevel(panelLevel); }
    float GetUpgradeValue(Type type, int panelLevel, int upgradeLevel) const {
        return ItemOf(type).GetUpgradeValue(panelLevel, upgradeLevel);
    }

    /// How many times the item can be bought up to the end of that panel level.
    int GetSumOfUpgradeLevels(int panelLevel, Type type) const {
        const TUpgradeItemData& item = ItemOf(type);
        int sum = 0;
        for (int level = item.LockLevel(); level <= panelLevel; ++level) sum += item.GetUpgradeMaxLevel(level);
        return sum;
    }

    /// Null for a level that cannot be left.
    const UpgradeLevelUpData* GetPanelLevelUpData(int level) const {
        return level >= 0 && level < MaxPanelLevel() ? &panelLevelUps[level] : nullptr;
    }

    /// Levels beyond the last icon share it.
    const Sprite& GetLevelUpIcon(int level) const {
        return panelLevelUpIcons.at(std::min<std::size_t>(level, panelLevelUpIcons.size() - 1));
    }
    const Sprite& GetLockIcon(int lockLevel) const { return lockIcons.at(lockLevel); }

    /// Level 0 has none, and levels beyond the last bonus share it.
    const BMarketLevelUpStatData* GetLevelStatBonus(int level) const {
        if (level < 1 || levelStatBonuses.empty()) return nullptr;
        return &levelStatBonuses[std::min<std::size_t>(level, levelStatBonuses.size()) - 1];
    }

    void Describe(Fields& fields) {
        fields("title", title)("items", items)("panelLevelUps", panelLevelUps)("panelLevelUpIcons", panelLevelUpIcons);
        fields("lockIcons", lockIcons)("levelStatBonuses", levelStatBonuses);
    }

    void Validate() const {
        for (const TUpgradeItemData& item : items) {
            if (&ItemOf(item.UpgradeType()) != &item) {
                throw ArgumentError(fmt::format("the item {} is listed twice", item.UpgradeType()));
            }
        }
    }

private:
    const TUpgradeItemData& ItemOf(Type type) const {
        const auto item = std::ranges::find(items, type, &TUpgradeItemData::UpgradeType);
        if (item == items.end()) throw KeyNotFoundError("Upgrade not found in the list!");
        return *item;
    }

    std::string title;
    std::vector<TUpgradeItemData> items;
    /// Entry L is the price of going from level L to L + 1.
    std::vector<UpgradeLevelUpData> panelLevelUps;
    std::vector<Sprite> panelLevelUpIcons;
    /// By the level at which an item unlocks.
    std::vector<Sprite> lockIcons;
    /// From level 1 on.
    std::vector<BMarketLevelUpStatData> levelStatBonuses;
};

}  // namespace zarv
