#pragma once

#include <string>

#include "game/persistence/repositories/base_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// What a unit spawner needs to refill while the game is closed.
class RDataUnits : public BaseRData {
public:
    using BaseRData::BaseRData;

    std::string GetSpawnerUnitTime(const std::string& tag);
    void SetSpawnerUnitTime(const std::string& time, const std::string& tag);
    int GetSpawnerUnitAliveCount(const std::string& tag, int maxCount);
    void SetSpawnerUnitAliveCount(int count, const std::string& tag);
    bool GetSpawnerUnitIsOpen(const std::string& tag);
    void SetSpawnerUnitIsOpen(bool isOpen, const std::string& tag);
};

}  // namespace zarv::inline GAME::inline DAL
