/*
 * Holds the companion's saved state: how often it was used, what it was last doing and where, and
 * its building upgrades. RizidDataModel creates its container, and the container its position, so
 * both can be reached in a fresh model without a null check.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/fields.h"
#include "game/persistence/storage/models/r_vector3.h"
#include "game/vocabulary/companion.h"
#include "game/vocabulary/shared_list.h"

namespace zarv::inline GAME::inline DAL {

struct RizidContainer {
    RizidStates state{};
    RizidActionStates actionState{};
    double cooldown = 0;
    double actionDur = 0;
    std::shared_ptr<RVector3> lastPos = std::make_shared<RVector3>();
    // Test for 0 before working out the time away: read as a date it lies in 1601, and the result
    // would be centuries.
    std::int64_t exitTime = 0;  ///< File time, 0 when not set.

    void Describe(Fields& fields) {
        fields("state", state)("actionState", actionState)("cooldown", cooldown)("actionDur", actionDur);
        fields("lastPos", lastPos)("exitTime", exitTime);
    }
};

/// The companion.
struct RizidDataModel {
    int UseCount = 0;  ///< How often it was summoned.
    std::shared_ptr<RizidContainer> Data = std::make_shared<RizidContainer>();
    SharedList<RizidBuildingUpgradeData> Upgrades = NewList<RizidBuildingUpgradeData>();

    void Describe(Fields& fields) { fields("UseCount", UseCount)("Data", Data)("Upgrades", Upgrades); }
};

}  // namespace zarv::inline GAME::inline DAL
