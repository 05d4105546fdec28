/*
 * Finds the table for the farm's level and the row saved for this upgrade, and keeps both within
 * range.
 */
#include "game/buildings/farm/farm_ui_upgrade_helper.h"

#include <algorithm>

namespace zarv {

const FarmUpgrade& FarmUIUpgradeHelper::Get() const {
    const FarmUpgrade* upgrade = _localData->configs->collections->Get(type);
    if (!upgrade) throw OutOfRangeError("the farm has no upgrade of this type");
    return *upgrade;
}

void FarmUIUpgradeHelper::IncreaseLevel() {
    SavedRow() = std::min(SavedRow() + 1, LastRow());
}

// Gives a reference into the shared record, so `IncreaseLevel` writes straight to what the
// controller saves.
int& FarmUIUpgradeHelper::SavedRow() const {
    switch (type) {
        case FarmUpgradeType::Income: return _localData->details.upgradeIncomeLevel;
        case FarmUpgradeType::Capacity: return _localData->details.upgradeCapacityLevel;
    }
    throw OutOfRangeError("type is out of range");
}

const std::vector<UpdateSettings>& FarmUIUpgradeHelper::Table() const {
    return Get().configs->upgrades.at(std::min(_localData->details.level, _localData->configs->MaxLevel()))->upgrades;
}

// An empty table has a last row of -1, which `at` rejects by throwing.
const UpdateSettings& FarmUIUpgradeHelper::Row(int row) const {
    return Table().at(std::min(row, LastRow()));
}

}  // namespace zarv
