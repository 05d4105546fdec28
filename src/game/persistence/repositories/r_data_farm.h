#pragma once

#include "game/persistence/repositories/migrating_r_data.h"
#include "game/vocabulary/farm.h"

namespace zarv::inline GAME::inline DAL {

/// The state of each farm.
class RDataFarm : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    /// A copy: changing it saves nothing until it is set.
    FarmDetails GetFarmDetails(FarmType type);
    /// An exit time that is no date is saved as none.
    void SetFarmDetails(FarmType type, const FarmDetails& details);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
