#pragma once

#include "game/enemies/spawning/displays/spawner_system_timer.h"
#include "game/enemies/spawning/patterns/spawner_base_pattern.h"

namespace zarv {

/// What timer and unit areas share: a countdown that starts when the first member leaves, shown over the area.
class SpawnerCountdownPattern : public SpawnerBasePattern {
public:
    void RemoveMember() override;
    void CheckAndSpawnEnemiesRoutine() override;
    void StopSpawn() override;
    void Save() override;

protected:
    /// Finds the time left and, while the area is on, shows it.
    void SpawnTimer();
    void DespawnTimer();
    /// Writes the live count to the record, and ends the countdown when that is full.
    void RecordCount() const;

private:
    /// Where the countdown is shown; null for the area's middle.
    virtual const Transform* TimerPlace() const { return nullptr; }

    Ref<SpawnerSystemTimer> timerSystem;
};

}  // namespace zarv
