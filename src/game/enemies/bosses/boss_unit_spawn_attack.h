#pragma once

#include "game/enemies/behaviours/behaviour_ai.h"
#include "game/enemies/bosses/boss_controller.h"

namespace zarv {

class SpawnerSystem;

/// Calls a wave of minions each time the boss's health falls to the next threshold. They come from the `Manuel` area
/// of their kind. A wave is called only once, whatever the boss heals and however often it is spawned.
class BossUnitSpawnAttack : public AgentBehaviourAI {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    CONode GetComposite() override;

private:
    bool IsWaveDue() const;
    void CallWave();
    Task<> SpawnEnemy();

    Ref<BossController> enemy;
    EnemyType unitType{};
    /// In each wave.
    int unitCount = 0;
    /// Of the boss's health, in the order in which they are reached.
    std::vector<float> percentages;
    Ref<SpawnerSystem> unitSpawnerSystem;
    std::size_t lastSpawnIndex = 0;
    /// The minions' area is loaded.
    bool spawned = false;
};

}  // namespace zarv
