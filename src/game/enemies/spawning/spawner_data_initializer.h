#pragma once

#include "game/enemies/spawning/spawner_types.h"
#include "game/persistence/repositories/r_data_spawner_system.h"
#include "game/persistence/repositories/r_data_units.h"

namespace zarv {

/// Finds an area's saved record, or starts one.
class SpawnerDataInitializer : public Tracked {
public:
    SpawnerDataInitializer(RDataUnits& spawnerUnits, RDataSpawnerSystem& dataSpawnerSystem)
        : spawnerUnits(spawnerUnits), dataSpawnerSystem(dataSpawnerSystem) {}

    /// The repository's own record. A new one is unlocked when an older version of the game had sold the area.
    std::shared_ptr<SpawnerSystemDataModel> GetData(const std::string& uniqId, SpawnerType spawnerType);
    void SetData(const std::string& uniqId, std::shared_ptr<SpawnerSystemDataModel> data);

private:
    Ref<RDataUnits> spawnerUnits;
    Ref<RDataSpawnerSystem> dataSpawnerSystem;
};

}  // namespace zarv
