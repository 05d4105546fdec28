/*
 * Tuning values for how the agent turns and how the visible body trails it.
 */
#pragma once

#include "engine/scene/asset.h"
#include "game/player/tentacles/player_tail_animator_configs.h"

namespace zarv {

struct PlayerConfigs {
    // When set, the body takes the agent's heading in one frame. The agent itself still turns at
    // agentRotationSpeed.
    bool activateInstantRotation = false;
    /// Both speeds are the share of the way covered per second.
    float agentRotationSpeed = 0;
    float followMovementSpeed = 0;
    // Height of the body above the agent, also applied when the body is snapped into place.
    float followOffsetY = 0;
    Asset<PlayerTailAnimatorConfigs> tailAnimatorConfigs;

    void Describe(Fields& fields) {
        fields("activateInstantRotation", activateInstantRotation)("agentRotationSpeed", agentRotationSpeed);
        fields("followOffsetY", followOffsetY)("followMovementSpeed", followMovementSpeed);
        fields("tailAnimatorConfigs", tailAnimatorConfigs);
    }
};

}  // namespace zarv
