#pragma once

#include "game/persistence/repositories/migrating_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// The level of each lava cooler.
class RDataCooler : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    int GetCoolerLevel(int index);
    void IncreaseCoolerLevel(int index);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
