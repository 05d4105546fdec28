#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// The vibration patterns.
ZARV_ENUM(HapticPreset, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
          SoftImpact, None);

}  // namespace zarv
