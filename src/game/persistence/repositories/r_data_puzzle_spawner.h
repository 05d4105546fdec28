#pragma once

#include <string>

#include "game/persistence/repositories/base_r_data.h"
#include "game/vocabulary/puzzle.h"

namespace zarv::inline GAME::inline DAL {

/// The state of each spawner of puzzle pieces, under its puzzle's name.
class RDataPuzzleSpawner : public BaseRData {
public:
    using BaseRData::BaseRData;

    SpawnerDataModel GetData(const std::string& key);
    void SetData(const std::string& key, const SpawnerDataModel& data);
};

}  // namespace zarv::inline GAME::inline DAL
