/*
 * Keeps the obstacle's shape among the world's blockers while it is enabled, placed as a cut-out
 * like those of the grounds.
 */
#include "engine/navigation/navigation_obstacle.h"

#include "engine/core/errors.h"
#include "engine/navigation/ground_shape.h"
#include "engine/navigation/navigation_world.h"

namespace zarv {

void NavigationObstacle::Validate() {
    // Without a radius both sides must be positive: [2, 0] is refused.
    if (radius <= 0 && (size.x <= 0 || size.y <= 0)) throw ArgumentError("an obstacle needs a size or a radius");
}

void NavigationObstacle::OnEnable() {
    NavigationWorld::Current().Add(*this);
}

void NavigationObstacle::OnDisable() {
    NavigationWorld::Current().Remove(*this);
}

Footprint NavigationObstacle::GetFootprint() const {
    return GroundShape{.box = center, .radius = radius, .size = size}.Place(GetTransform(), true);
}

}  // namespace zarv
