/*
 * Names the vibration presets, with None for no vibration.
 */
#pragma once

#include "engine/core/enum.h"

namespace zarv {

ZARV_ENUM(HapticPreset, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
          SoftImpact, None);

}  // namespace zarv
