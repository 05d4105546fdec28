#pragma once

#include "game/enemies/spawning/spawner_types.h"
#include "game/framework/observed_value.h"

namespace zarv {

/// Keeps an area from running two refills at once.
struct SpawnerStateHandler {
    ObservedValue<SpawnerState> spawnerStatus;

    void SetSpawnerState(SpawnerState state) { spawnerStatus.SetValue(state); }
};

}  // namespace zarv
