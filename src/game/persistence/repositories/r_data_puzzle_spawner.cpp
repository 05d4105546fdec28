/*
 * Saves each spawner's state as three repository values, whose keys are the caller's key followed
 * by a suffix for each value.
 */
#include "game/persistence/repositories/r_data_puzzle_spawner.h"

#include "game/persistence/repositories/r_data_keys.h"

namespace zarv::inline GAME::inline DAL {

// Each value has its own default: a key never saved gives 0.0, index 0 and Null.
SpawnerDataModel RDataPuzzleSpawner::GetData(const std::string& key) {
    return {repository.Get(key + RData::ELAPSED_TIME, 0.0f), repository.Get(key + RData::CURRENT_PUZZLE_INDEX, 0),
            repository.Get(key + RData::CURRENT_SPAWNER_STATE, PuzzleSpawnerState::Null)};
}

void RDataPuzzleSpawner::SetData(const std::string& key, const SpawnerDataModel& data) {
    repository.Set(key + RData::ELAPSED_TIME, data.elapsedTime);
    repository.Set(key + RData::CURRENT_PUZZLE_INDEX, data.currentPuzzleIndex);
    repository.Set(key + RData::CURRENT_SPAWNER_STATE, data.currentSpawnerState);
}

}  // namespace zarv::inline GAME::inline DAL
