#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// The timed live events. Saved by name.
ZARV_ENUM(RuntimeEventType, None, AgeOfPirates, AncientAtlantis, HeroOrFoe, DirtyHumans, FurioSea, LegendarySummer,
          Halloween, Christmas);

}  // namespace zarv
