/*
 * Keeps one static reference to the companions' store and answers each query through it, so
 * callers need no instance of their own. Construct has to run first: before it, reads come back
 * empty and writes are dropped without a sign. The upgrade lookups go through the building's
 * record and turn a missing entry into a default number.
 */
#include "game/companions/companion/companion_manager.h"

#include <algorithm>

#include "game/player/claws/enemy_damages.h"

namespace zarv {

namespace {

constexpr int kLevelWithoutRecord = 1;

// Null stands for a missing store, record, list or entry alike. If a type is listed twice, the
// first entry counts.
const RizidBuildingUpgradeData* FindUpgrade(RizidBuildingUpgradeTypes type) {
    const std::shared_ptr<RizidBuildingData> data = CompanionManager::GetBuildingData(Companions::Rizid);
    if (!data || !data->upgrades) return nullptr;
    const auto found = std::ranges::find(*data->upgrades, type, &RizidBuildingUpgradeData::type);
    return found == data->upgrades->end() ? nullptr : &*found;
}

}  // namespace

void CompanionManager::Construct(RDataCompanion& companionData) {
    *_companionData = companionData;
    // The lambda looks the level up at each call, so a level bought later counts without
    // registering again.
    DamageCalculatorFactory::SetRizidLevelSource([] { return GetRizidStatLevel(RizidBuildingUpgradeTypes::Damage); });
}

std::optional<RizidData> CompanionManager::GetData(Companions companion) {
    if (!*_companionData) return std::nullopt;
    return (*_companionData)->GetData(companion);
}

void CompanionManager::SetData(Companions companion, const RizidData& data) {
    if (*_companionData) (*_companionData)->SetData(companion, data);
}

std::shared_ptr<RizidBuildingData> CompanionManager::GetBuildingData(Companions companion) {
    if (!*_companionData) return nullptr;
    return (*_companionData)->GetBuildingData(companion);
}

void CompanionManager::SetBuildingData(Companions companion, const RizidBuildingData& data) {
    if (*_companionData) (*_companionData)->SetBuildingData(companion, data);
}

double CompanionManager::GetRizidStats(RizidBuildingUpgradeTypes type) {
    const RizidBuildingUpgradeData* upgrade = FindUpgrade(type);
    return upgrade ? upgrade->value : 0;
}

int CompanionManager::GetRizidStatLevel(RizidBuildingUpgradeTypes type) {
    const RizidBuildingUpgradeData* upgrade = FindUpgrade(type);
    return upgrade ? upgrade->level : kLevelWithoutRecord;
}

}  // namespace zarv
