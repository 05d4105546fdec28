/*
 * Serves the level record from the player model and fills it from an old preference key, which
 * HasKey tests and CopyDataToStorage reads.
 */
#include "game/persistence/repositories/r_data_experience.h"

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

// This is the complete key, trailing underscore included; nothing is appended to it.
constexpr const char* KEY_SUFFIX = "LEVEL_";

PlayerDataModel& Model() {
    return *RStorage::Instance().PlayerDataModel;
}

}  // namespace

std::shared_ptr<LevelData> RDataExperience::GetLevel() {
    return Ensured(Model().Level);
}

void RDataExperience::SetLevel(std::shared_ptr<LevelData> level) {
    Model().Level = std::move(level);
}

void RDataExperience::CopyDataToStorage() {
    SetLevel(repository.GetLegacy<LevelData>(KEY_SUFFIX));
}

bool RDataExperience::HasKey() {
    return repository.Exists(KEY_SUFFIX);
}

}  // namespace zarv::inline GAME::inline DAL
