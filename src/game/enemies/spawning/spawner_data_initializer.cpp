/*
 * Fills in an area's record the first time it is asked for, taking a record without an Id as new.
 * The new record is stored before it is returned, and later calls hand it back unchanged.
 */
#include "game/enemies/spawning/spawner_data_initializer.h"

namespace zarv {

namespace {

constexpr const char* kOlderUnitTag = "UNIT_TAG_";

}  // namespace

std::shared_ptr<SpawnerSystemDataModel> SpawnerDataInitializer::GetData(const std::string& uniqId,
                                                                        SpawnerType spawnerType) {
    std::shared_ptr<SpawnerSystemDataModel> data = dataSpawnerSystem->GetData(uniqId);
    if (data->Id) return data;

    // An older sale is looked up only for a new record, so afterwards Unlocked is decided by the
    // record alone.
    if (spawnerType == SpawnerType::Unit && spawnerUnits->GetSpawnerUnitIsOpen(kOlderUnitTag + uniqId))
        data->Unlocked = true;
    data->Id = uniqId;
    data->DateTime = DateTime::MinValue();
    SetData(uniqId, data);
    return data;
}

void SpawnerDataInitializer::SetData(const std::string& uniqId, std::shared_ptr<SpawnerSystemDataModel> data) {
    dataSpawnerSystem->SetData(uniqId, std::move(data));
}

}  // namespace zarv
