#pragma once

#include <algorithm>
#include <span>

#include "engine/render/sprite.h"
#include "game/economy/panel/upgrade_table.h"

namespace zarv {

/// The size of a buffer that has room for any price.
inline constexpr int kMostCurrenciesInAPrice = 10;

/// One item of an upgrade panel. It starts again from level 0, with another table, at each level of the panel.
template <NamedEnum TUpgradeType>
class UpgradeItemData {
public:
    using Type = TUpgradeType;

    virtual ~UpgradeItemData() = default;

    TUpgradeType UpgradeType() const { return upgradeType; }
    const Sprite& Icon() const { return icon; }
    /// The lowest panel level at which it can be bought.
    int LockLevel() const { return unlockLevel; }
    bool IsUpgradeLocked(int panelLevel) const { return panelLevel < unlockLevel; }

    virtual std::string GetTitle(int /*panelLevel*/, int /*itemLevel*/) const { return title; }
    virtual std::string GetDescription(int /*panelLevel*/, int /*itemLevel*/) const { return description; }

    /// Null where there is no such row. The item is then worth 0 and costs nothing.
    const UpdateSettings* TryGetUpgradeData(int panelLevel, int itemLevel) const {
        const std::span<const UpdateSettings> rows = RowsAt(panelLevel);
        return itemLevel >= 0 && itemLevel < std::ssize(rows) ? &rows[itemLevel] : nullptr;
    }

    float GetUpgradeValue(int panelLevel, int itemLevel) const {
        const UpdateSettings* row = TryGetUpgradeData(panelLevel, itemLevel);
        return row ? row->value : 0;
    }

    /// Returns how many of the costs it wrote.
    int FillUpgradeCostsNonAlloc(std::span<CurrencyAmountStruct> buffer, int panelLevel, int itemLevel) const {
        const UpdateSettings* row = TryGetUpgradeData(panelLevel, itemLevel);
        return row ? row->FillCurrencies(buffer) : 0;
    }

    int GetUpgradeMaxLevel(int panelLevel) const {
        return std::max(0, static_cast<int>(RowsAt(panelLevel).size()) - 1);
    }

    void Describe(Fields& fields) {
        fields("upgradeType", upgradeType)("icon", icon)("title", title)("description", description);
        fields("maxDescription", maxDescription)("unlockLevel", unlockLevel)("levels", levels);
    }

protected:
    std::string description;
    std::string maxDescription;

private:
    std::span<const UpdateSettings> RowsAt(int panelLevel) const {
        if (panelLevel < 0 || panelLevel >= std::ssize(levels)) return {};
        return levels[panelLevel].Upgrades();
    }

    TUpgradeType upgradeType{};
    Sprite icon;
    std::string title;
    int unlockLevel = 0;
    /// By panel level.
    std::vector<UpgradeTable> levels;
};

}  // namespace zarv
