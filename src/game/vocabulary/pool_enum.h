#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// The pools of reusable objects.
ZARV_ENUM(PoolEnum, CoinUI, DiamondUI, Gem, NemoPowerParticle, NemoKeyPowerParticle, NemoPunchParticle, NemoPower,
          TaskObject, EnemyUI, UICurrencyUpdate, SpawnerTimerText, SpawnerSystemUnlocker);

}  // namespace zarv
