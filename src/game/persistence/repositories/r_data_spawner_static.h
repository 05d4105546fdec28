#pragma once

#include <string>

#include "game/persistence/repositories/base_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// What a static spawner needs to refill while the game is closed.
class RDataSpawnerStatic : public BaseRData {
public:
    using BaseRData::BaseRData;

    std::string GetSpawnerTime(const std::string& tag);
    void SetSpawnerTime(const std::string& time, const std::string& tag);
    int GetSpawnerAliveCount(const std::string& tag, int maxCount);
    void SetSpawnerAliveCount(int count, const std::string& tag);
    bool GetSpawnerIsOpened(const std::string& tag);
    void SetSpawnerIsOpened(const std::string& tag, bool isOpened);
};

}  // namespace zarv::inline GAME::inline DAL
