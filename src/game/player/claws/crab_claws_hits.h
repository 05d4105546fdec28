#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/player/claws/crab_claws_attack_cooldown.h"

namespace zarv {

/// The colliders in a claw box: the collider's world bounds, turned as the collider is. As many as `hits` holds are
/// considered, nearest first.
inline std::span<Ref<Collider>> OverlapClawBox(const Collider& box, LayerMask layers, std::span<Ref<Collider>> hits) {
    const WorldBounds bounds = box.Bounds();
    const int count = Physics::OverlapBox(bounds.center, bounds.extents, box.GetTransform().Rotation(), hits, layers);
    return hits.first(static_cast<size_t>(count));
}

/// A target found through two of its colliders is taken once.
template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

/// Switches a claw detector on or off. On, it looks again each time the cooldown ends; off, it forgets the `found`
/// targets and says so.
template <class Detector, class Found>
void SwitchClawDetector(Detector& detector, CrabClawsAttackCooldown* cooldown, bool active, Found& found) {
    if (active) {
        if (cooldown) cooldown->OnCooldownComplete.Add(&detector, &Detector::DetectEnemies);
        return;
    }
    if (cooldown) cooldown->OnCooldownComplete.Remove(&detector, &Detector::DetectEnemies);
    found.clear();
    detector.OnDetectUpdated.Invoke();
}

}  // namespace zarv
