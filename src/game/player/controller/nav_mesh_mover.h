#pragma once

#include "engine/navigation/navigation_agent.h"
#include "game/app/state/game_state_broker.h"
#include "game/framework/rigidbody_object.h"
#include "game/player/controller/steering.h"

namespace zarv {

/// Steers any navigation agent with a rigid body by the joystick, without the rest of the creature.
class NavMeshMover : public RigidbodyObject {
public:
    void Describe(Fields& fields) override;
    void Construct(ISteering& steering, IGameStateBroker& broker);
    void OnFixedUpdate() override;

    bool CheckPlayerCanMove() const;
    void Move(float speed, float xInput, float yInput, float sensitivity);

private:
    void OnGameStateChanged(GameState state);

    float playerSpeed = 3.5f;
    float maxXUnit = 1;
    float maxYUnit = 1;
    float sensivity = 1;
    Ref<NavigationAgent> navMeshAgent;
    Ref<ISteering> joystickSystem;
    Ref<IGameStateBroker> gameStateBroker;
};

}  // namespace zarv
