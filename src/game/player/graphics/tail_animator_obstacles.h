#pragma once

#include "engine/physics/collider.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Marks the collider on its object as one that tails keep out of.
class TailAnimatorObstacle : public RBehaviour {};

class GatherTailAnimatorObstacles : public RBehaviour {
public:
    /// Lists the colliders of the marked objects among the active children.
    void Gather() {
        obstacleColliders.clear();
        for (const TailAnimatorObstacle* obstacle : FindAllInChildren<TailAnimatorObstacle>()) {
            obstacleColliders.emplace_back(obstacle->Find<Collider>());
        }
    }

    std::vector<Ref<Collider>> obstacleColliders;
};

}  // namespace zarv
