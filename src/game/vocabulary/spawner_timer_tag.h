#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// Names the saved values of a timer spawner.
ZARV_ENUM(SpawnerTimerTag, Enemy_Spawner_Timer_TAG, Boss1_Spawner_Timer_TAG, Brumaloth_Spawner_Timer_TAG,
          CrabBoss_Spawner_Timer_TAG);

}  // namespace zarv
