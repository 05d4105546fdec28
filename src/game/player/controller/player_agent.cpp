/*
 * Reads the joystick afresh at each Move and hands the agent a velocity and a heading. Initialise
 * has to come first, since it sets the references that Move follows.
 */
#include "game/player/controller/player_agent.h"

#include "engine/core/time.h"
#include "game/economy/temperature/temperature_manager.h"
#include "game/player/controller/heading.h"

namespace zarv {

void PlayerAgent::Initialise(ISteering& steering, PlayerLocalData& data) {
    joystickSystem = steering;
    localData = data;
    agent->SetUpdateRotation(false);
}

void PlayerAgent::Move() {
    const float speed = localData->agentMovementSpeed * localData->playerMovementMultiplier *
                        static_cast<float>(TemperatureManager::StatFactor());
    const Vec3 velocity = AwayFromCamera(joystickSystem->GetInput()) * speed;
    agent->SetVelocity(velocity);
    // The length of the velocity counts: at a share of 0.1 and a right angle, a velocity 1 long
    // turns the agent by 6 degrees, one 4 long by 24.
    TurnToward(agent->GetTransform(), velocity, Time::Delta() * localData->configs->agentRotationSpeed);
}

}  // namespace zarv
