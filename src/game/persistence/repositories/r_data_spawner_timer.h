#pragma once

#include <string>

#include "game/persistence/repositories/base_r_data.h"
#include "game/vocabulary/spawner_timer_tag.h"

namespace zarv::inline GAME::inline DAL {

/// What a timer spawner needs to refill while the game is closed.
class RDataSpawnerTimer : public BaseRData {
public:
    using BaseRData::BaseRData;

    std::string GetSpawnerTime(int index, SpawnerTimerTag tag);
    void SetSpawnerTime(int index, const std::string& time, SpawnerTimerTag tag);
    bool GetSpawnerFirst(SpawnerTimerTag tag);
    void SetSpawnerFirst(bool isFirst, SpawnerTimerTag tag);
    int GetSpawnerAliveCount(SpawnerTimerTag tag);
    void SetSpawnerAliveCount(int count, SpawnerTimerTag tag);
};

}  // namespace zarv::inline GAME::inline DAL
