#pragma once

#include "engine/core/enum.h"

namespace zarv {

ZARV_ENUM(BotType, Hunter, Gatherer);

/// What was bought in the bot shop.
ZARV_ENUM(BotShopUpdateType, HunterCount, HunterCapacity, HunterSpeed, GathererCount, GathererCapacity);

}  // namespace zarv
