/*
 * Stores one shared record for a spawner id, with a newly made record as the fallback of a read.
 */
#include "game/persistence/repositories/r_data_spawner_system.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* kPrefix = "Spawner_";

}  // namespace

// Id "7" is read from "Spawner_7".
std::shared_ptr<SpawnerSystemDataModel> RDataSpawnerSystem::GetData(const std::string& id) {
    return repository.Get(kPrefix + id, std::make_shared<SpawnerSystemDataModel>());
}

void RDataSpawnerSystem::SetData(const std::string& id, std::shared_ptr<SpawnerSystemDataModel> data) {
    repository.Set(kPrefix + id, std::move(data));
}

}  // namespace zarv::inline GAME::inline DAL
