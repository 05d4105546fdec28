#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// The rewarded-video placements; the ad network gets the member's name.
ZARV_ENUM(RewardedName, tenSecOffer, factorySkipOffer, factoryEnemyOffer, lockedBarrelOffer, energyOffer,
          questDoubleOffer, doubleOffer);

}  // namespace zarv
