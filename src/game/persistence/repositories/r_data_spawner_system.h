#pragma once

#include <memory>
#include <string>

#include "game/persistence/repositories/base_r_data.h"
#include "game/persistence/storage/models/spawner_system_data_model.h"

namespace zarv::inline GAME::inline DAL {

/// One record for each spawner, under its unique number.
class RDataSpawnerSystem : public BaseRData {
public:
    using BaseRData::BaseRData;

    /// The stored record itself; a spawner that never saved gets one without an `Id`.
    std::shared_ptr<SpawnerSystemDataModel> GetData(const std::string& id);
    void SetData(const std::string& id, std::shared_ptr<SpawnerSystemDataModel> data);
};

}  // namespace zarv::inline GAME::inline DAL
