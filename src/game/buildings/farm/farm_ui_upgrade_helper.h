/*
 * Gives the panels and the controller the current and next row of one upgrade, chosen by `type`.
 * The rows come from the shared farm data, so `Initialise` must run before any lookup.
 */
#pragma once

#include "game/buildings/farm/farm_local_data.h"

namespace zarv {

/// Reads one upgrade's table for the farm's current level.
class FarmUIUpgradeHelper : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("type", type); }
    void Initialise(FarmLocalData& data) { _localData = &data; }

    const FarmUpgrade& Get() const;
    int GetUpgradeLevel() const { return SavedRow(); }
    const UpdateSettings& GetCurrentSettings() const { return Row(GetUpgradeLevel()); }
    // On the last row this is the current row again: with 5 rows, row 4 asks for 5 and gets 4.
    const UpdateSettings& GetNextSettings() const { return Row(GetUpgradeLevel() + 1); }
    std::pair<int, int> GetCurrentAndMaxLevel() const { return {GetUpgradeLevel(), LastRow()}; }
    int LastRow() const { return static_cast<int>(Table().size()) - 1; }
    // A saved row beyond the table's end also counts as the maximum.
    bool HasMaxLevel() const { return GetUpgradeLevel() >= LastRow(); }
    void IncreaseLevel();

private:
    int& SavedRow() const;
    const std::vector<UpdateSettings>& Table() const;
    /// The last row for any beyond it.
    const UpdateSettings& Row(int row) const;

    FarmUpgradeType type{};
    FarmLocalData* _localData = nullptr;
};

}  // namespace zarv
