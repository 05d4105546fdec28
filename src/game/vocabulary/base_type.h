#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// A member's name forms the source tag of the base's purchase.
ZARV_ENUM(BaseType, CoralSeaBase, DeepSeaBase);

}  // namespace zarv
