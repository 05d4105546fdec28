/*
 * Holds the shared arithmetic of the arrows: whether a target needs one, which way it points, and
 * how far out it sits. Nothing is kept between calls.
 */
#include "game/progression/indicators/arrow_geometry.h"

#include "engine/camera/camera.h"
#include "game/economy/stats/stat_manager.h"
#include "game/framework/r_behaviour.h"

namespace zarv::arrows {

namespace {

constexpr float kLongestReach = 7.5f;
/// A target nearer an edge than this share of the screen is still looked for.
constexpr float kScreenMargin = 0.12f;

}  // namespace

bool IsWellOnScreen(Vec3 point) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 seen = camera->WorldToViewportPoint(point);
    // A point behind the camera can still project into the screen's range, so z is tested too. The
    // rest must lie between 0.12 and 0.88 on both axes.
    return seen.z > 0 && glm::all(glm::greaterThan(Vec2(seen), Vec2(kScreenMargin))) &&
           glm::all(glm::lessThan(Vec2(seen), Vec2(1 - kScreenMargin)));
}

bool Aim(Transform& pivot, Vec3 target, Text& distanceText, float openDistance, float metresPerUnit,
         bool yieldsOnScreen) {
    const Vec3 way = Flat(target - pivot.Position());
    const float distance = glm::length(way);
    // Both tests come before any change to the pivot or text. A positive openDistance also keeps a
    // zero direction away from LookRotation.
    if (distance < openDistance || (yieldsOnScreen && IsWellOnScreen(target))) return false;
    pivot.SetRotation(LookRotation(way));
    // The cast cuts off the fraction: 7.5 units at 2.5 metres each are 18.75 and read "18m".
    distanceText.SetText(fmt::format("{}m", static_cast<int>(distance * metresPerUnit)));
    return true;
}

void PlaceOnRing(Transform& arrow, float minDistance, float maxDistance) {
    const IStatItem& reach = StatManager::GetStatByName(StatName::CatchingRadius);
    Vec3 position = arrow.LocalPosition();
    position.z = RBehaviour::Fmap(static_cast<float>(reach.Value()), static_cast<float>(reach.MinValue()),
                                  kLongestReach, minDistance, maxDistance);
    // Only z is changed, so a sideways step such as ArrowRing's is kept.
    arrow.SetLocalPosition(position);
}

}  // namespace zarv::arrows
