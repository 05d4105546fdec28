/*
 * Gives a teleporter two states, with `Available` as the default value.
 */
#pragma once

#include "engine/core/enum.h"

namespace zarv {

ZARV_ENUM(TeleporterState, Available, InUse);

}  // namespace zarv
