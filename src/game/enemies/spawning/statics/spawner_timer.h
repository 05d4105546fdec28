#pragma once

#include "engine/ui/text.h"
#include "game/enemies/spawning/statics/spawner_static_base.h"
#include "game/persistence/repositories/r_data_spawner_timer.h"

namespace zarv {

/// Brings its kind back one at a time on a long clock, which runs on the calendar and so also while the game is closed.
/// Every spawner under one tag shares one clock and one count. While it is short it shows the time to the next one,
/// and it places them by itself when that time comes.
class SpawnerTimer : public SpawnerStaticBase {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataSpawnerTimer& data);
    void OnCreate() override;
    void OnUpdate() override;

    /// Works out the clock again, and places the members owed by now.
    void StartActivity() override;
    /// Returns every member to the pool. It saves nothing: the clock and count are saved as they change.
    void StopActivity() override;
    void RemoveMember(IEnemy& enemy) override;

    /// Credits the due times passed since the saved one, and saves the next one.
    void CalculateNextUnitTimer();
    /// Seconds to the next member by the saved clock; 0 without one.
    float GetRespawnTime() const override;
    bool IsTimerActive() const;
    int ActiveEnemyCount() const { return GetActiveEnemyCount(); }
    /// Members it may hold now, swimming or owed.
    int SpawnableCount() const { return spawnableCount; }
    float NextUnitRemainingTimer() const { return nextUnitRemainingTimer; }

    bool GetHasMax() const override { return true; }
    int GetTotalCount() const override { return maxCount; }
    int GetRandomIndex() const override { return 0; }
    /// Bots leave rare prey to the player.
    bool IsEnemyHuntableByBot(int /*maxLevel*/, int /*maxCapacity*/, int /*area*/) override { return false; }
    void SetEnemyType(EnemyType newType, int count, bool needsRespawning) override;
    void ChangeEnemyType(EnemyType newType) override;
    /// Its members go anywhere on its ground, and it keeps no quest area.
    void SetSpawnPositions(SharedList<PosRot> /*positions*/) override {}
    void SetQuestAreaAndIndex(Ref<IQuestArea> /*area*/, const std::vector<int>& /*indexes*/) override {}

    SpawnerTimerTag SPAWNER_TAG = SpawnerTimerTag::Enemy_Spawner_Timer_TAG;
    int respawnDelayInSeconds = 3600;
    Ref<Text> timeText;

private:
    Task<> SpawnRoutine();
    void CheckRespawn();
    /// Seconds from the saved due time to now, or nothing without a readable one.
    std::optional<double> SecondsSinceDue() const;
    void SaveDueTime(const std::string& text) const;

    Ref<RDataSpawnerTimer> rDataSpawnerTimer;
    bool injected = false;
    float nextUnitRemainingTimer = 0;
    int spawnableCount = 0;
};

}  // namespace zarv
