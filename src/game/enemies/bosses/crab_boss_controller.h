#pragma once

#include "game/app/bridges/condition_handler.h"
#include "game/composite/scene/runners.h"
#include "game/enemies/spawning/spawner_system.h"
#include "game/persistence/repositories/r_data_puzzle.h"
#include "game/vocabulary/boss_hunt.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

/// A row of the physical puzzle's prize table.
struct ItemDropChange {
    CurrencyType currencyType{};
    double currencyValue = 0;
    float itemDropChance = 0;

    void Describe(Fields& fields) {
        fields("currencyType", currencyType)("currencyValue", currencyValue)("itemDropChance", itemDropChance);
    }
};

/// The physical puzzle as the crab boss's arena sees it: a prize table that both draw from, and how many prizes the
/// boss carries.
class IPhysicalPuzzle {
public:
    /// The puzzle's own table, not a copy: rows drawn by anyone are gone for everyone. Null when it has none.
    virtual std::vector<ItemDropChange>* GetRandomItemList() = 0;
    virtual int GetDropCount() const = 0;

protected:
    virtual ~IPhysicalPuzzle() = default;
};

/// The crab boss's lair. It stays shut until its conditions are met, or its puzzle was claimed in an earlier game;
/// then the boss's area opens and the boss carries prizes drawn from the puzzle's table. A glowing eye and two weeds
/// show whether the boss is home: the weeds sink while it is, and rise once it is gone.
class CrabBossController : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataPuzzle& rDataPuzzle);

    Ref<Transform> GetBossSpawnPoint() const { return bossStartPoint; }
    /// Takes up to the puzzle's drop count of rows from its table, at random, whatever their chances.
    std::vector<CurrencyAmount> GetRandomList();

private:
    Task<> CanSub();
    void OnConditionsMet();
    void OnConditionsMetManual();
    Task<> CheckIsSpawn();
    Task<> SetCrabBossCurrency(CancellationToken token);
    void OnEnemyDead(BossHuntTypes type);
    /// In their parent's space.
    void MoveWeeds(float left, float right);

    Ref<IConditionHandler> condition;
    Ref<Object> crabBossGO;
    Ref<RunnerManual> composite;
    Ref<Object> monsterEyeParticle;
    Ref<Object> closeSpawner;
    Ref<IPhysicalPuzzle> physicalPuzzle;
    Ref<Transform> bossStartPoint;
    std::vector<Ref<Object>> spawners;
    Ref<Transform> weedLeft;
    Ref<Transform> weedRight;
    Ref<SpawnerSystem> bossSpawnerSystem;
    Ref<RDataPuzzle> rDataPuzzle;
};

}  // namespace zarv
