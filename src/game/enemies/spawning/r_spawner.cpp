/*
 * Hands quests to a tagged spawner's enemies, and reckons from the saved time and count how many
 * enemies are due. Construct must run before the reckoning, which uses the repository and tag that
 * it sets.
 */
#include "game/enemies/spawning/r_spawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/date_time.h"
#include "engine/core/numbers.h"

namespace zarv {

void RSpawnerBase::Describe(Fields& fields) {
    fields("uniqId", uniqId)("spawnerType", spawnerType)("enemyType", enemyType);
}

void RSpawnerBase::ActivateQuest(const std::shared_ptr<QuestDetails>& quest) {
    // Quests are compared by pointer, so the same one is neither listed twice nor given twice to
    // the enemies.
    if (std::ranges::count(quests, quest) > 0) return;
    quests.push_back(quest);
    for (const Ref<IEnemy>& enemy : activeEnemies) enemy->AddQuest(quest);
}

void RSpawnerBase::DeactivateQuest(const std::shared_ptr<QuestDetails>& quest) {
    if (std::erase(quests, quest) == 0) return;
    for (const Ref<IEnemy>& enemy : activeEnemies) enemy->RemoveQuest(quest);
}

void RSpawner::Describe(Fields& fields) {
    RSpawnerBase::Describe(fields);
    fields("maxCount", maxCount)("respawnTime", respawnTime);
}

void RSpawner::Construct(RDataSpawnerStatic& data) {
    dataSpawner = data;
    tag = fmt::format("{}{}{}", SpawnerStaticTag::STATIC_TAG_, enemyType, uniqId);
}

int RSpawner::CalculateEnemySpawnCount() const {
    const DateTime lastSavedTime = DateTime::TryParse(dataSpawner->GetSpawnerTime(tag)).value_or(DateTime::MinValue());
    // A respawnTime of 0 also ends here, before it can be used as a divisor.
    if (lastSavedTime == DateTime::MinValue() || respawnTime == 0) return 0;
    const double regenerated = std::trunc((DateTime::Now() - lastSavedTime).TotalSeconds() / respawnTime);
    const int total = Saturate<int>(regenerated + dataSpawner->GetSpawnerAliveCount(tag, maxCount));
    // With 65 seconds gone, 20 per enemy, 2 alive and a maximum of 4, the total is 3 + 2 = 5 and
    // the result 4. A saved time that lies ahead of the clock can make the total negative, which
    // counts as 0.
    return total < 0 ? 0 : std::min(total, maxCount);
}

}  // namespace zarv
