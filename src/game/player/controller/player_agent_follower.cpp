/*
 * Moves the visible body toward the agent by a share of the gap each frame, so it slows as it
 * closes in.
 */
#include "game/player/controller/player_agent_follower.h"

#include "engine/core/time.h"
#include "game/player/controller/heading.h"

namespace zarv {

void PlayerAgentFollower::FollowPosition() {
    // At a speed of 5, a frame of 0.02 s covers 0.1 of what is left: a gap of 2 shrinks to 1.8,
    // then to 1.62.
    const float share = localData->configs->followMovementSpeed * Time::Delta();
    follower->SetPosition(Lerp(follower->Position(), TargetFollowUpdatePosition(), share));
}

void PlayerAgentFollower::FollowRotation() {
    const PlayerConfigs& configs = *localData->configs;
    if (configs.activateInstantRotation) {
        follower->SetRotation(LookRotation(target->Forward()));
    } else {
        TurnToward(*follower, target->Forward(), Time::Delta() * configs.agentRotationSpeed);
    }
}

Vec3 PlayerAgentFollower::TargetFollowUpdatePosition() const {
    return target->Position() + kUp * localData->configs->followOffsetY;
}

}  // namespace zarv
