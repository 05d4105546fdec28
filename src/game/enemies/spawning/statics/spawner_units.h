#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/enemies/spawning/spawner_types.h"
#include "game/enemies/spawning/statics/spawner_static_base.h"
#include "game/persistence/repositories/r_data_units.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

ZARV_ENUM(SpawnerUnitTag, UNIT_TAG_);

/// How many points a unit spawner's ring has for each unit of its group.
struct SpawnerStaticConfigs : Tracked {
    float spawnCountIntervalValue = 1;

    void Describe(Fields& fields) { fields("spawnCountIntervalValue", spawnCountIntervalValue); }
};

/// Once unlocked, places a group of its kind on a ring around itself, and brings a whole new group `respawnTime`
/// seconds after the last of one is eaten, counting down meanwhile, also across the time the game is closed.
class SpawnerUnits : public SpawnerStaticBase {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataUnits& data);
    void OnCreate() override;
    void OnUpdate() override;

    /// Places the group that survived, or the next one when its time comes. A locked spawner places nothing.
    void StartActivity() override;
    /// Saves, and returns every unit to the pool.
    void StopActivity() override;
    /// Places up to `count` units after `delay` seconds of game time.
    void StartSpawnManual(float delay, int count);
    void RemoveMember(IEnemy& enemy) override;
    void EndGameSave() override;

    /// Opens it for good, with a full group owed. It takes nothing from the wallet.
    void UnlockUnits() const;
    bool IsOpen() const;
    /// "UNIT_TAG_" and the id.
    std::string GetTag() const;

    /// Points on the ring: the ring factor times the group's size.
    int MaxCount() const;
    bool HasEnemyFull() const { return GetActiveEnemyCount() >= MaxCount(); }
    bool HasEnemyBelowLevelAndCapacity(int maxLevel, int maxCapacity);
    const std::vector<Vec3>& SpawnPoints() const { return spawnPoints; }
    float NextUnitRemainingTimer() const { return nextUnitRemainingTimer; }

    float GetRespawnTime() const override { return respawnTime; }
    bool GetHasMax() const override { return true; }
    int GetTotalCount() const override { return maxCount; }
    int GetRandomIndex() const override { return randomIndex; }
    bool IsEnemyHuntableByBot(int /*maxLevel*/, int /*maxCapacity*/, int /*area*/) override { return false; }
    void ChangeEnemyType(EnemyType newType) override { type = newType; }
    /// A group keeps the kind, ring and quest area it was placed with.
    void SetEnemyType(EnemyType /*type*/, int /*count*/, bool /*needsRespawning*/) override {}
    void SetSpawnPositions(SharedList<PosRot> /*positions*/) override {}
    void SetQuestAreaAndIndex(Ref<IQuestArea> /*area*/, const std::vector<int>& /*indexes*/) override {}

    Asset<SpawnerStaticConfigs> configs;
    UnitSpawnType unitSpawnType = UnitSpawnType::Move;
    Ref<Text> timeText;
    float respawnTime = 10;

private:
    void Init();
    void CreateRandomPoints();
    void CheckIfUnitActiveAndStartSpawning();
    Task<> SpawnRoutineManual(float delay, int count);

    Ref<RDataUnits> rDataUnits;
    std::vector<Vec3> spawnPoints;
    int randomIndex = 0;
    int enemyLevel = 0;
    int enemyCapacity = 0;
    EnemyReactionType enemyReactionType{};
    bool isAwaken = false;
    bool isFlyerEnemy = false;
    bool isInitialized = false;
    float nextUnitRemainingTimer = 0;
};

/// The stand where the player unlocks a unit spawner: it shows a price, and its button works while the player holds
/// that much. Holding is enough: nothing is paid.
class SpawnerUnitController : public RBehaviour, public IAddressableActivator {
public:
    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;
    void Construct(RDataUnits& data);
    void OnEnable() override;
    void OnDisable() override;

    void OnClick();
    void OpenNotification();
    void CloseNotification() { timerUI->Hide(); }

    double needCurrencyAmount = 250;
    CurrencyType type{};

private:
    Task<> Init();
    void ForceLoadAndActivate();

    Ref<Button> button;
    Ref<UiView> timerUI;
    Ref<SpawnerUnits> spawnerUnits;
    Ref<Text> amountText;
    Ref<Image> icon;
    Ref<Object> model;
    Ref<SpawnerActivity> spawnerActivity;
};

}  // namespace zarv
