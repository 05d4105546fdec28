#include "game/progression/indicators/arrow_geometry.h"

#include "game/economy/stats/stat_manager.h"
#include "game/framework/r_behaviour.h"

namespace zarv::arrows {

namespace {

constexpr float kLongestReach = 7.5f;

}  // namespace

bool Aim(Transform& pivot, Vec3 target, Text& distanceText, float openDistance, float metresPerUnit) {
    const Vec3 way = Flat(target - pivot.Position());
    const float distance = glm::length(way);
    if (distance < openDistance) return false;
    pivot.SetRotation(LookRotation(way));
    distanceText.SetText(fmt::format("{}m", static_cast<int>(distance * metresPerUnit)));
    return true;
}

void PlaceOnRing(Transform& arrow, float minDistance, float maxDistance) {
    const IStatItem& reach = StatManager::GetStatByName(StatName::CatchingRadius);
    Vec3 position = arrow.LocalPosition();
    position.z = RBehaviour::Fmap(static_cast<float>(reach.Value()), static_cast<float>(reach.MinValue()),
                                  kLongestReach, minDistance, maxDistance);
    arrow.SetLocalPosition(position);
}

}  // namespace zarv::arrows
