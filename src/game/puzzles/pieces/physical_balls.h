#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Shows a ball of the physical puzzle while the shown level is one below the puzzle's: a taste of what opens next.
class PhysicalFakeBallSpawn : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void CheckLevel();

    Template _fakeBallTemplate;
    Ref<Transform> _spawnPoint;
    int _openLevel = 0;
    Ref<Object> _fakeBall;
};

/// Lets the creature shove a ball of the physical puzzle: while it touches the ball, the ball rolls away from it at
/// `pushSpeed` at least, so that the player steers it onto its board by swimming into it from the far side.
class PhysicalBallNudge : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnTriggerStay(Collider& other) override;

private:
    Ref<RigidBody> ball;
    float pushSpeed = 7;
};

/// Marks the physical board's rim, which the balls roll against. It does nothing of its own.
class PuzzleObstacleMovement : public RBehaviour {};

}  // namespace zarv
