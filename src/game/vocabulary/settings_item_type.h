#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// The player's toggles. Saved by name.
ZARV_ENUM(SettingsItemType, Audio, Music, Haptic, OceanSFX, BatteryMode);

}  // namespace zarv
