#pragma once

#include "game/persistence/repositories/base_r_data.h"
#include "game/vocabulary/energy.h"

namespace zarv::inline GAME::inline DAL {

/// The base's energy store, copied in and out.
class RDataEnergyCargoCapacity : public BaseRData {
public:
    using BaseRData::BaseRData;

    EnergyCargoCapacityRData GetData();
    void SetData(const EnergyCargoCapacityRData& data);
};

}  // namespace zarv::inline GAME::inline DAL
