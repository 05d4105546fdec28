#pragma once

#include <memory>

#include "game/persistence/repositories/base_r_data.h"
#include "game/vocabulary/farm_factory.h"

namespace zarv::inline GAME::inline DAL {

/// The products of each farm factory.
class RDataFarmFactory : public BaseRData {
public:
    using BaseRData::BaseRData;

    /// The stored record, a new one that is not stored, or null for the type `Null`.
    std::shared_ptr<FarmFactoryRData> GetFarmFactoryRData(FarmFactoryType type);
    /// Stores the record's product list, shared; ignores the type `Null`.
    void SetFarmFactoryRData(const FarmFactoryRData& data);
};

}  // namespace zarv::inline GAME::inline DAL
