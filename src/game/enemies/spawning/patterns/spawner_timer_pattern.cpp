#include "game/enemies/spawning/patterns/spawner_timer_pattern.h"

#include <algorithm>

#include "game/enemies/spawning/spawner_system.h"

namespace zarv {

void SpawnerTimerPattern::SpawnAllEnemies() {
    Area().activeEnemyCount = Record().ActiveCount;
    CreditElapsedPeriods();
    SpawnEnemies();
    RecordCount();
    CheckAndSpawnEnemiesRoutine();
}

void SpawnerTimerPattern::CreditElapsedPeriods() const {
    const int periods = NeedAliveCount();
    if (periods < 1) return;
    Area().IncreaseActiveEnemyCount(periods, false);
    // The countdown goes on from the end of the last whole period, so that none is credited twice.
    if (!IsCountFull()) Record().DateTime = Record().DateTime.AddSeconds(double{Area().respawnTime} * periods);
}

Task<> SpawnerTimerPattern::StartSpawnRoutine() {
    while (!IsCountFull()) {
        SpawnTimer();
        co_await Delay(nextUnitRemainingTimer, Clock::Scaled);
        // More than one period has passed when the game was put away during the wait.
        Respawn(std::max(NeedAliveCount(), 1));
        Record().DateTime = DateTime::Now();
        RecordCount();
    }
    DespawnTimer();
}

const Transform* SpawnerTimerPattern::TimerPlace() const {
    return Area().timerTextParentTransform.Get();
}

}  // namespace zarv
