#pragma once

#include <memory>

#include "game/persistence/repositories/migrating_r_data.h"
#include "game/vocabulary/level_data.h"

namespace zarv::inline GAME::inline DAL {

/// The creature's level and experience.
class RDataExperience : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    /// The stored record itself, never null.
    std::shared_ptr<LevelData> GetLevel();
    void SetLevel(std::shared_ptr<LevelData> level);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
