/*
 * Keeps the countdown in the area's record, where DateTime::MinValue() means that none is running.
 * A loss writes the live count, stamps a start time if there is none, shows the timer and then
 * asks for a refill. Switching off takes the timer text down, but the start time stays in the
 * record.
 */
#include "game/enemies/spawning/patterns/spawner_countdown_pattern.h"

#include "engine/scene/object_pool.h"
#include "game/enemies/pooling/pool_factory.h"
#include "game/enemies/spawning/spawner_system.h"
#include "game/framework/extensions/transform_extensions.h"

namespace zarv {

void SpawnerCountdownPattern::RemoveMember() {
    RecordCount();
    CheckAndSpawnEnemiesRoutine();
}

void SpawnerCountdownPattern::CheckAndSpawnEnemiesRoutine() {
    if (!LacksMembers()) return;
    // Only the first loss sets the start. A second loss finds a time here and does not lengthen
    // the wait.
    if (Record().DateTime == DateTime::MinValue()) Record().DateTime = DateTime::Now();
    SpawnTimer();
    StartRefillWhenDue();
}

void SpawnerCountdownPattern::StopSpawn() {
    RecallMembers();
    DespawnTimer();
}

void SpawnerCountdownPattern::Save() {
    if (!LacksMembers()) RecordCount();
}

void SpawnerCountdownPattern::RecordCount() const {
    Record().ActiveCount = Area().activeEnemyCount;
    if (IsCountFull()) Record().DateTime = DateTime::MinValue();
}

void SpawnerCountdownPattern::SpawnTimer() {
    const float remainingSeconds = CalculateRemainTimer();
    if (!Area().GetIsActive()) return;

    // A text that is already up is kept, and only gets the new time below.
    if (!timerSystem && !IsCountFull()) {
        Object* text = PoolFactory::Spawn(PoolEnum::SpawnerTimerText, &Area().GetTransform());
        if (!text) return;
        timerSystem = text->Require<SpawnerSystemTimer>();
        RExtensionsTransform::ResetLocal(text->GetTransform());
        if (const Transform* place = TimerPlace()) text->GetTransform().SetPosition(place->Position());
    }
    if (timerSystem) timerSystem->Init(remainingSeconds);
}

void SpawnerCountdownPattern::DespawnTimer() {
    if (timerSystem) ObjectPool::Despawn(timerSystem->GetObject());
    // Cleared so that the next countdown takes a text from the pool again, not the one just
    // returned.
    timerSystem = nullptr;
}

}  // namespace zarv
