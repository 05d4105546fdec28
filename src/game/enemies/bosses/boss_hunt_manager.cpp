/*
 * Looks up hunt configs and upgrade rows, and turns a saved reduction into a weaker boss stat.
 * Construct copies the manager's own fields into statics, so callers of the static methods need no
 * reference to the manager. GetBossStats joins two sources: the collection must list the hunt, and
 * the saved record supplies the percentage. GetData and SetData go straight to the repository, so
 * Construct has to come before them.
 */
#include "game/enemies/bosses/boss_hunt_manager.h"

namespace zarv {

const BossHuntConfigs* BossHuntConfigsCollection::GetConfigByType(BossHuntTypes type) const {
    const auto found = std::ranges::find_if(
        bossHuntConfigsList, [type](const Asset<BossHuntConfigs>& configs) { return configs->bossHuntType == type; });
    return found == bossHuntConfigsList.end() ? nullptr : found->Get();
}

namespace BossHuntExtensions {

const BossHuntUpgradeConfigs* GetUpgradeConfigByType(const std::vector<BossHuntUpgrade>& upgrades,
                                                     BossHuntUpgradeTypes type) {
    const auto found = std::ranges::find(upgrades, type, &BossHuntUpgrade::type);
    return found == upgrades.end() || !found->config ? nullptr : found->config.Get();
}

int MaxLevel(const std::vector<BossHuntUpgrade>& upgrades, BossHuntUpgradeTypes type) {
    const BossHuntUpgradeConfigs* configs = GetUpgradeConfigByType(upgrades, type);
    return configs ? static_cast<int>(configs->upgrades.upgrades.size()) - 1 : -1;
}

// An upgrade that is missing or has an empty table counts as maxed, because its MaxLevel of -1
// lies below level 0. With 5 rows the last level is 4, so level 4 is maxed and level 3 is not.
bool DidMaxLevelled(const std::vector<BossHuntUpgrade>& upgrades, BossHuntUpgradeTypes type, int level) {
    return level >= MaxLevel(upgrades, type);
}

const UpdateSettings& GetCurrentSettings(const BossHuntUpgradeConfigs& configs, int level) {
    return configs.upgrades.upgrades.at(level);
}

// Valid only below the last level: with 5 rows, level 4 asks for row 5, which at() rejects by
// throwing.
const UpdateSettings& GetNextSettings(const BossHuntUpgradeConfigs& configs, int level) {
    return configs.upgrades.upgrades.at(level + 1);
}

std::optional<double> GetValue(const std::vector<BossHuntUpgradeData>& upgrades, BossHuntUpgradeTypes type) {
    const auto found = std::ranges::find(upgrades, type, &BossHuntUpgradeData::type);
    // No entry is kept apart from a stored 0, so the caller can tell the two cases from each
    // other.
    if (found == upgrades.end()) return std::nullopt;
    return found->value;
}

EnemyType GetEnemyTypeByCount(int count) {
    switch (count) {
        case 0: return EnemyType::Brumaloth_1;
        case 1: return EnemyType::Brumaloth_2;
        default: return EnemyType::Brumaloth_3;
    }
}

}  // namespace BossHuntExtensions

void BossHuntManager::Describe(Fields& fields) {
    fields("collection", collection)("brumalothKamikazeSpawner", brumalothKamikazeSpawner);
}

void BossHuntManager::Construct(RDataBossHunt& repository) {
    *dataBossHunt = repository;
    *kamikazeSpawner = brumalothKamikazeSpawner;
    *configsCollection = collection;
}

float BossHuntManager::GetBossStats(BossHuntTypes type, BossHuntUpgradeTypes upgrade, float baseValue) {
    const BossHuntConfigsCollection* configs = Collection();
    // The repository is tested here because GetData dereferences it without a check of its own.
    if (!configs || !configs->GetConfigByType(type) || !*dataBossHunt) return baseValue;
    const std::shared_ptr<BossHuntData> data = GetData(type);
    if (!data) return baseValue;
    const std::optional<double> value = BossHuntExtensions::GetValue(data->upgrades, upgrade);
    if (!value) return baseValue;
    // The value is a percentage to take off: 20 on a base of 50 gives (1 - 0.2) * 50 = 40.
    return static_cast<float>((1 - *value / 100) * static_cast<double>(baseValue));
}

void BossHuntManager::StartKamikazeSpawner(const Transform& body) {
    if (*kamikazeSpawner) (*kamikazeSpawner)->AsyncSpawn(body);
}

std::shared_ptr<BossHuntData> BossHuntManager::GetData(BossHuntTypes type) {
    return (*dataBossHunt)->GetData(type);
}

void BossHuntManager::SetData(BossHuntTypes type, std::shared_ptr<BossHuntData> data) {
    (*dataBossHunt)->SetData(type, std::move(data));
}

const BossHuntConfigsCollection* BossHuntManager::Collection() {
    return configsCollection->Get();
}

}  // namespace zarv
