/*
 * Hands out the boss hunt records that the storage holds, so a change made through the pointer is
 * a change to the saved data. Legacy records are copied only while the list is empty.
 */
#include "game/persistence/repositories/r_data_boss_hunt.h"

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/repositories/r_data_keys.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

using Entry = DataModels::BossHunt::BossHuntUpgradeData;

constexpr const char* kPrefix = "BossHunt_";

BossDataModel& Model() {
    return *RStorage::Instance().BossDataModel;
}

}  // namespace

std::shared_ptr<BossHuntData> RDataBossHunt::GetData(BossHuntTypes type) {
    // Fills in both a missing entry and a null record. Because this makes the list non-empty,
    // LoadData has to run before the first read for legacy progress to be copied.
    return Ensured(FindOrAdd(Model().Upgrades, &Entry::bossHuntType, type).bossHuntData);
}

void RDataBossHunt::SetData(BossHuntTypes type, std::shared_ptr<BossHuntData> data) {
    Store(Model().Upgrades, &Entry::bossHuntType, {type, std::move(data)});
}

void RDataBossHunt::LoadData() {
    if (Ensure(Model().Upgrades).empty()) {
        MigratingRData::LoadData();
    }
}

void RDataBossHunt::CopyDataToStorage() {
    for (const auto type : EnumValues<BossHuntTypes>()) {
        SetData(type, repository.GetLegacy<BossHuntData>(KeyOf(kPrefix, type)));
    }
}

bool RDataBossHunt::HasKey() {
    return !LegacyKeys<BossHuntTypes>(kPrefix).empty();
}

}  // namespace zarv::inline GAME::inline DAL
