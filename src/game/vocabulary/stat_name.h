#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// The values that upgrades and bonuses modify. Saved by number: add members at the end only.
ZARV_ENUM(StatName, CargoCapacity, CatchingRadius, CatchingSpeed, CatchingTentacles, HP, MoveSpeed, Income, Freezer,
          Shield, HealthRegen, ExperienceBonus, Cooling, CoolingCapacity, LavaIncome, LavaExp, FarmIncome,
          DecreaseUnitSize, GreenEsncIncome, RedEsncIncome, PurpleEsncIncome, DroneCatchingSpeed, BotSwimSpeed,
          GhostCatchingSpeed, CrabClawsDamage, CrabClawsCooldown);

}  // namespace zarv
