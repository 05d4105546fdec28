/*
 * Answers how far a point lies from open water and whether a clearing covers it. The constructor
 * gathers the outlines once, and the queries work on what it found then. They take points from
 * `origin` and add `offset` to reach the outlines.
 */
#include "engine/model/shore.h"

#include <algorithm>
#include <limits>

#include "engine/navigation/navigation_ground.h"

namespace zarv {
namespace {

Vec2 OnGround(Vec3 position) {
    return {position.x, position.z};
}

}  // namespace

Shore::Shore(const Transform& tree, Vec3 origin) : offset(OnGround(origin)) {
    for (const NavigationGround* ground : tree.FindAllInChildren<NavigationGround>(Search::IncludeInactive)) {
        for (const GroundShape& area : ground->areas) water.push_back(area.Place(ground->GetTransform(), false));
    }
    for (const Clearing* clearing : tree.FindAllInChildren<Clearing>(Search::IncludeInactive)) {
        clearings.push_back({.points = {OnGround(clearing->GetTransform().Position())}, .radius = clearing->radius});
    }
}

float Shore::Distance(Vec2 point) const {
    // With no water at all this stays the largest float, so everything counts as far inland.
    float nearest = std::numeric_limits<float>::max();
    for (const Footprint& footprint : water) nearest = std::min(nearest, footprint.SignedDistance(point + offset));
    return nearest;
}

Vec2 Shore::Project(Vec2 point, float distance) const {
    constexpr float kProbe = 0.05f;
    const float here = Distance(point);
    // The distance grows inland, so its rise along x and z points there. From -2, a wanted
    // distance of 1 moves the point 3 that way.
    const Vec2 inland(Distance(point + Vec2(kProbe, 0)) - here, Distance(point + Vec2(0, kProbe)) - here);
    return point + Normalized(inland) * (distance - here);
}

bool Shore::IsInClearing(Vec2 point) const {
    return std::ranges::any_of(clearings,
                               [&](const Footprint& disc) { return disc.SignedDistance(point + offset) < 0; });
}

}  // namespace zarv
