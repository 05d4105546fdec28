/*
 * Refills an area by one member per respawn period, and also credits the periods that passed
 * without a refill. Switching on takes the count from the record, adds what is due, places the
 * members and starts the routine.
 */
#include "game/enemies/spawning/patterns/spawner_standard_pattern.h"

#include "game/enemies/spawning/spawner_system.h"

namespace zarv {

void SpawnerStandardPattern::Init(SpawnerSystem& area) {
    SpawnerBasePattern::Init(area);
    // An area is saved even in a run in which the player never comes near it.
    area.activeEnemyCount = Record().ActiveCount;
}

void SpawnerStandardPattern::SpawnAllEnemies() {
    Area().activeEnemyCount = Record().ActiveCount;
    CreditElapsedPeriods();
    SpawnEnemies();
    CheckAndSpawnEnemiesRoutine();
}

void SpawnerStandardPattern::Save() {
    // A full area keeps no start time, one that has just fallen short starts its wait now, and one
    // already waiting is credited.
    if (!LacksMembers()) {
        Record().DateTime = DateTime::MinValue();
    } else if (Record().DateTime == DateTime::MinValue()) {
        Record().DateTime = DateTime::Now();
    } else {
        CreditElapsedPeriods();
    }
    Record().ActiveCount = Area().activeEnemyCount;
}

Task<> SpawnerStandardPattern::StartSpawnRoutine() {
    while (!IsCountFull()) {
        co_await Delay(Area().respawnTime, Clock::Scaled);
        Respawn(1);
        Record().DateTime = DateTime::Now();
    }
}

void SpawnerStandardPattern::CreditElapsedPeriods() const {
    const int periods = NeedAliveCount();
    if (periods < 1) return;
    // The area stops the sum at its maximum: 3 active and 4 periods with a maximum of 5 give 5.
    Area().IncreaseActiveEnemyCount(periods, true);
    Record().DateTime = DateTime::Now();
}

}  // namespace zarv
