#pragma once

#include "game/persistence/repositories/migrating_r_data.h"
#include "game/vocabulary/milestone.h"

namespace zarv::inline GAME::inline DAL {

/// How far each reward track has come.
class RDataMilestone : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    MilestoneData GetMilestoneData(MilestoneType type);
    void SetMilestoneData(MilestoneType type, MilestoneData data);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
