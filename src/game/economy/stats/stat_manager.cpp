/*
 * Builds one stat for each configured definition and hands out pointers and references to them.
 * They stay valid while the list grows, since each stat has its own allocation, but `Construct`
 * destroys the earlier stats and ends them.
 */
#include "game/economy/stats/stat_manager.h"

#include "engine/core/errors.h"
#include "game/economy/configs_container.h"
#include "game/economy/upgrades/upgrade_manager.h"

namespace zarv {

void StatManager::Construct() {
    stats->clear();
    for (const StatDetailSO& details : ConfigsContainer::StatCollection().statDetailsList) {
        if (Find(details.name)) throw ArgumentError(fmt::format("the stat {} is defined twice", details.name));
        const double initialValue = UpgradeManager::GetUpgradeSettings(details.upgradeEffects.upgradeType).at(0).value;
        // The stat joins the list before it calculates, so a listener to its first `OnStatUpdated`
        // can already find it by name.
        stats->emplace_back(std::make_unique<StatItem>(details, initialValue))->Calculate();
    }
}

IStatItem& StatManager::GetStatByName(StatName statName) {
    // `Find` gives null for an unknown name, which `Construct` needs for its duplicate check; here
    // it becomes an exception.
    StatItem* stat = Find(statName);
    if (!stat) throw KeyNotFoundError(fmt::format("there is no stat {}", statName));
    return *stat;
}

std::vector<StatItem*> StatManager::GetStats() {
    std::vector<StatItem*> all;
    for (const auto& stat : *stats) all.push_back(stat.get());
    return all;
}

StatItem* StatManager::Find(StatName statName) {
    for (const auto& stat : *stats) {
        if (stat->Details().name == statName) return stat.get();
    }
    return nullptr;
}

}  // namespace zarv
