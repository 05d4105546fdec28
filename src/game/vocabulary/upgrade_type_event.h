#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// The panels that sell upgrades, as analytics name them.
ZARV_ENUM(UpgradeTypeEvent, main_upgrade, IAPShop);

}  // namespace zarv
