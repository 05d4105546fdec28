#pragma once

#include "engine/core/tracked.h"
#include "game/player/controller/player_configs.h"

namespace zarv {

/// The state that the creature's components share.
struct PlayerLocalData : Tracked {
    Asset<PlayerConfigs> configs;
    bool isAlive = false;
    float agentMovementSpeed = 0;
    float playerMovementMultiplier = 1;

    void Describe(Fields& fields) { fields("configs", configs); }
};

}  // namespace zarv
