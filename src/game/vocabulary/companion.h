/*
 * Describes companions in two separate parts: RizidData is the live state behind the common
 * CompanionData base, while RizidBuildingData lists the building's upgrades and passes them to
 * Fields.
 */
#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "game/vocabulary/shared_list.h"

namespace zarv {

ZARV_ENUM(Companions, None, Rizid);

ZARV_ENUM(RizidStates, Cooldown, Available, Action);

ZARV_ENUM(RizidActionStates, Idle, Follow, Attack, Summon, Dismiss);

ZARV_ENUM(RizidBuildingUpgradeTypes, Damage, ActionDuration, CooldownDuration);

/// The live state of any companion.
struct CompanionData {
    // Lets a derived state be destroyed through a CompanionData pointer; RizidData owns a string
    // that must be released.
    virtual ~CompanionData() = default;
};

struct RizidData : CompanionData {
    RizidStates state{};
    RizidActionStates actionState{};
    double cooldownDuration = 0;
    double actionDuration = 0;
    Vec3 lastPosition{};
    std::string lastExitTime{};  ///< Local date text.
};

struct RizidBuildingUpgradeData {
    RizidBuildingUpgradeTypes type{};
    int level = 0;
    double value = 0;

    void Describe(Fields& fields) { fields("type", type)("level", level)("value", value); }
};

struct RizidBuildingData {
    // Starts from NewList, so a new record has a list before anything is loaded.
    SharedList<RizidBuildingUpgradeData> upgrades = NewList<RizidBuildingUpgradeData>();

    void Describe(Fields& fields) { fields("upgrades", upgrades); }
};

}  // namespace zarv
