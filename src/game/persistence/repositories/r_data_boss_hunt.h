#pragma once

#include <memory>

#include "game/persistence/repositories/migrating_r_data.h"
#include "game/vocabulary/boss_hunt.h"

namespace zarv::inline GAME::inline DAL {

/// The progress of each boss hunt.
class RDataBossHunt : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    /// The stored record itself, added when missing.
    std::shared_ptr<BossHuntData> GetData(BossHuntTypes type);
    void SetData(BossHuntTypes type, std::shared_ptr<BossHuntData> data);

    void LoadData() override;
    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
