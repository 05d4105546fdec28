/*
 * Holds the arithmetic and the steps that the concrete patterns build on. Time is measured from
 * the date in the area's record, which gives both the periods gone by and the rest of the current
 * one. The area's state guards the refill, and members are added either in the sea or only as a
 * number, depending on whether the area is on.
 */
#include "game/enemies/spawning/patterns/spawner_base_pattern.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "game/enemies/spawning/spawner_system.h"

namespace zarv {

int SpawnerBasePattern::NeedAliveCount() const {
    if (Record().DateTime == DateTime::MinValue() || Area().respawnTime <= 0) return 0;
    // With a `respawnTime` of 30, 95 seconds give 3, and a clock set back by 10 seconds gives -1.
    return Saturate<int>(std::floor(static_cast<float>(ElapsedSeconds() / Area().respawnTime)));
}

float SpawnerBasePattern::CalculateRemainTimer() {
    const double elapsed = ElapsedSeconds();
    if (elapsed < 0 || Area().respawnTime <= 0) return 0;
    // 95 seconds into periods of 30 leave 25. Exactly 90 leave a full 30, not 0.
    nextUnitRemainingTimer = Area().respawnTime - static_cast<float>(std::fmod(elapsed, Area().respawnTime));
    return nextUnitRemainingTimer;
}

double SpawnerBasePattern::ElapsedSeconds() const {
    return (DateTime::Now() - Record().DateTime).TotalSeconds();
}

SpawnerSystemDataModel& SpawnerBasePattern::Record() const {
    return Area().GetDataModel();
}

bool SpawnerBasePattern::LacksMembers() const {
    return Area().enemyContainer.GetEnemyCount() < Area().maxCount;
}

bool SpawnerBasePattern::IsCountFull() const {
    return Area().activeEnemyCount >= Area().maxCount;
}

void SpawnerBasePattern::PlaceMembers(int count) const {
    for (int placed = 0; placed < count; ++placed) {
        // The first refusal ends the round, so fewer than `count` may be placed.
        if (!Area().SpawnEnemy()) return;
    }
}

void SpawnerBasePattern::SpawnEnemies() const {
    // The flag is read and set in one step: only the first call for a record fills the area
    // regardless of its live count.
    const bool hasItEverBeenSpawned = std::exchange(Record().Activated, true);
    PlaceMembers(hasItEverBeenSpawned ? std::min(Area().activeEnemyCount, Area().maxCount) : Area().maxCount);
}

void SpawnerBasePattern::Respawn(int count) const {
    if (Area().GetIsActive()) {
        // Limited to the free places: with 3 of 5 out, a count of 4 places 2. With none free, the
        // loop does not run.
        PlaceMembers(std::min(count, Area().maxCount - Area().enemyContainer.GetEnemyCount()));
    } else {
        Area().IncreaseActiveEnemyCount(count, true);
    }
}

void SpawnerBasePattern::StartRefillWhenDue() {
    if (Area().GetSpawnerState() == SpawnerState::Idle && LacksMembers()) Refill().Forget();
}

Task<> SpawnerBasePattern::Refill() {
    // Set before the first wait, so that a check made during the refill finds the area busy and
    // starts no second one.
    Area().SetState(SpawnerState::Spawning);
    co_await StartSpawnRoutine();
    Area().SetState(SpawnerState::Idle);
}

void SpawnerBasePattern::DismissMembers() const {
    for (const Ref<IEnemy>& enemy : Area().enemyContainer.GetActiveEnemies()) enemy->StopActivity();
    Area().enemyContainer.RemoveAllEnemies();
}

void SpawnerBasePattern::RecallMembers() const {
    // The list is copied first, because `DismissMembers` empties it.
    const std::vector<Ref<IEnemy>> members = Area().enemyContainer.GetActiveEnemies();
    DismissMembers();
    for (const Ref<IEnemy>& enemy : members) {
        // Reckless members stay where they stopped; the others get a random point in the area, if
        // they have a body.
        if (enemy->GetConfig().enemyReactionType != EnemyReactionType::Reckless && enemy->Body())
            enemy->Body()->GetTransform().SetPosition(Area().GetRandomPosition());
    }
}

}  // namespace zarv
