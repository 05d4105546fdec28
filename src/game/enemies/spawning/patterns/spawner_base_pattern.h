#pragma once

#include "engine/async/task.h"
#include "engine/core/tracked.h"
#include "game/persistence/storage/models/spawner_system_data_model.h"

namespace zarv {

class SpawnerSystem;

/// The refill decisions of one area, which owns it. A refill goes on while the area is off, and ends with the area.
class SpawnerBasePattern : public Tracked {
public:
    virtual void Init(SpawnerSystem& area) { _spawnerSystem = &area; }
    /// The area was switched on, or unlocked.
    virtual void SpawnAllEnemies() {}
    virtual void SpawnManuelEnemies(int /*enemyCount*/) {}
    /// A member has left the list.
    virtual void RemoveMember() {}
    /// Starts a refill when one is due and none is running.
    virtual void CheckAndSpawnEnemiesRoutine() {}
    /// The area was switched off.
    virtual void StopSpawn() {}
    /// Brings the record up to date.
    virtual void Save() {}

    /// The whole respawn periods since the record's date: none while no countdown runs, and less than none when the
    /// device's clock was turned back.
    int NeedAliveCount() const;
    /// Seconds to the end of the current period; 0 when the clock was turned back.
    float CalculateRemainTimer();

protected:
    SpawnerSystem& Area() const { return *_spawnerSystem; }
    SpawnerSystemDataModel& Record() const;
    /// Whether fewer members are out than the area holds.
    bool LacksMembers() const;
    /// Whether the area counts all its members, out or not.
    bool IsCountFull() const;

    void PlaceMembers(int count) const;
    /// Places as many as the live count says, or all of them the first time.
    void SpawnEnemies() const;
    /// Adds members: in the sea while the area is on, and otherwise to its count and its record.
    void Respawn(int count) const;
    /// Runs `StartSpawnRoutine` when members are lacking, unless it is running.
    void StartRefillWhenDue();
    virtual Task<> StartSpawnRoutine() { co_return; }

    /// Freezes and forgets the members.
    void DismissMembers() const;
    /// The same, and sends home those that flee or chase.
    void RecallMembers() const;

    /// What `CalculateRemainTimer` last found.
    float nextUnitRemainingTimer = 0;

private:
    Task<> Refill();
    double ElapsedSeconds() const;

    SpawnerSystem* _spawnerSystem = nullptr;
};

}  // namespace zarv
