/*
 * Looks up enemy kinds in one configured list, by type, level or dropped currency. The group
 * queries share Select, which keeps the collection's order and returns pointers to the configs,
 * not copies. A missing type is handled differently by each lookup: null, an exception, or the
 * default config.
 */
#include "game/enemies/core/enemy_collection.h"

#include <algorithm>

#include "game/economy/experience/experience_manager.h"

namespace zarv {

namespace {

template <class Predicate>
EnemyCollection::Kinds Select(const EnemyCollection& collection, Predicate matches) {
    EnemyCollection::Kinds kinds;
    for (const Asset<EnemyConfigs>& kind : collection.enemyConfigs) {
        if (matches(*kind)) kinds.push_back(kind.Get());
    }
    return kinds;
}

// Applied by the two level queries, but not by the currency query, which can therefore return
// bosses.
bool IsOrdinaryPrey(const EnemyConfigs& kind) {
    return !kind.isBoss && !kind.isUneffectedByTime;
}

}  // namespace

const EnemyConfigs* EnemyCollection::GetEnemy(EnemyType type) const {
    // If a type is listed twice, the first entry wins.
    const auto found = std::ranges::find(enemyConfigs, type, [](const auto& kind) { return kind->enemyType; });
    return found == enemyConfigs.end() ? nullptr : found->Get();
}

const Template& EnemyCollection::GetEnemyReference(EnemyType type) const {
    const EnemyConfigs* kind = GetEnemy(type);
    // Throws because it returns a reference and has no null to give back.
    if (!kind) throw ArgumentError(fmt::format("the enemy collection has no {}", type));
    return kind->enemyTemplate;
}

EnemyPropContainer EnemyCollection::GetEnemyLevelCapacityReaction(EnemyType type) const {
    const EnemyConfigs* listed = GetEnemy(type);
    // An unlisted type gets the default config's properties, so callers cannot tell from the
    // result that it was missing.
    const EnemyConfigs& kind = listed ? *listed : *defaultEnemyConfig;
    return {kind.enemyLevel,        kind.specialConfigs.capacityValue,
            kind.enemyReactionType, kind.isFlyEnemy,
            kind.enemyArea,         kind.enemyCatchingType};
}

EnemyCollection::Kinds EnemyCollection::GetEnemiesByLevel(int level) const {
    // Takes in the lower levels: level 2 returns kinds of level 0, 1 and 2, where the exact query
    // returns level 2 alone.
    return Select(*this, [&](const EnemyConfigs& kind) { return kind.enemyLevel <= level && IsOrdinaryPrey(kind); });
}

EnemyCollection::Kinds EnemyCollection::GetEnemiesByExactLevel(int level) const {
    return Select(*this, [&](const EnemyConfigs& kind) { return kind.enemyLevel == level && IsOrdinaryPrey(kind); });
}

EnemyCollection::Kinds EnemyCollection::GetEnemiesByCurrencyAndLevel(CurrencyType currency, int maxLevel) const {
    Kinds kinds = Select(*this, [&](const EnemyConfigs& kind) {
        return kind.enemyLevel <= maxLevel &&
               std::ranges::count(kind.specialConfigs.dropList, currency, &CurrencyAmount::currencyType) > 0;
    });
    // Lowest level first. The sort is stable, so kinds of equal level stay in collection order:
    // A3, B1, C3 becomes B1, A3, C3.
    std::ranges::stable_sort(kinds, {}, &EnemyConfigs::enemyLevel);
    return kinds;
}

Asset<EnemyCollection> EnemyExtensions::GetEnemyCollection() {
    return Asset<EnemyCollection>::Load("enemies/collection");
}

bool EnemyExtensions::IsLevelSufficientForEnemy(EnemyType type) {
    const EnemyConfigs* kind = GetEnemyCollection()->GetEnemy(type);
    // An unlisted type counts as out of reach; a player whose level equals the enemy's is high
    // enough.
    return kind && ExperienceManager::GetCurrentLevel() >= kind->enemyLevel;
}

}  // namespace zarv
