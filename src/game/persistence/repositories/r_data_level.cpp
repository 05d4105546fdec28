/*
 * Keeps the current map number in the player model; LoadData fills it from an old preference
 * record.
 */
#include "game/persistence/repositories/r_data_level.h"

#include "engine/core/fields.h"
#include "game/persistence/repositories/r_data_keys.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

/// How older versions kept the level.
struct UserLevel {
    int LevelNo = 0;
    bool IsBonusLevel = false;

    // The quoted names are those of the old record's fields and have to keep their spelling.
    void Describe(Fields& fields) { fields("LevelNo", LevelNo)("IsBonusLevel", IsBonusLevel); }
};

PlayerDataModel& Model() {
    return *RStorage::Instance().PlayerDataModel;
}

}  // namespace

int RDataLevel::GetLevelNo() {
    // Zero counts as not set and is stored as 1, so this read can change the model.
    if (Model().CurrentLevel == 0) {
        Model().CurrentLevel = 1;
    }
    return Model().CurrentLevel;
}

void RDataLevel::SetLevelNo(int levelNo) {
    Model().CurrentLevel = levelNo;
}

void RDataLevel::LoadData() {
    CopyDataToStorage();
}

void RDataLevel::CopyDataToStorage() {
    // The fallback names level 1 because the struct's own default is 0. The bonus flag is not
    // carried over.
    SetLevelNo(repository.GetLegacy(RData::LEVEL_NO, UserLevel{.LevelNo = 1})->LevelNo);
}

}  // namespace zarv::inline GAME::inline DAL
