#pragma once

#include "engine/physics/collision_shape.h"

namespace zarv {

/// Whether the boxes lie clearly apart across a world axis, so that no shapes within them overlap. It says nothing of
/// boxes that are merely close: `Overlaps` decides those.
bool BoundsClearlyApart(const WorldBounds& first, const WorldBounds& second);

}  // namespace zarv
