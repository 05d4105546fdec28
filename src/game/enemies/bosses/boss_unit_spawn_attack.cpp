/*
 * Calls minions as the boss's remaining catch percentage reaches each threshold. OnStart finds the
 * spawner area for the unit type; CallWave then prepares that area, asks for it to be loaded and
 * runs SpawnEnemy, which waits for the load callback to set spawned.
 */
#include "game/enemies/bosses/boss_unit_spawn_attack.h"

#include "game/app/streaming/addressable_system.h"
#include "game/enemies/behaviours/behaviour_nodes.h"
#include "game/enemies/core/enemy_ui.h"
#include "game/enemies/spawning/spawner_activity.h"

namespace zarv {

void BossUnitSpawnAttack::Describe(Fields& fields) {
    AgentBehaviourAI::Describe(fields);
    fields("enemy", enemy)("unitType", unitType)("unitCount", unitCount)("percentages", percentages);
}

void BossUnitSpawnAttack::OnStart() {
    const std::vector<SpawnerSystem*> areas = FindAllInScenes<SpawnerSystem>();
    const auto area = std::ranges::find(areas, unitType, &SpawnerSystem::GetEnemyType);
    if (area != areas.end()) unitSpawnerSystem = *area;
}

CONode BossUnitSpawnAttack::GetComposite() {
    return COSequence::Create()
        ->Append<COIsGameState>(GameState::Running)
        ->AppendIf([this] { return IsWaveDue(); })
        ->AppendAction([this] { CallWave(); });
}

bool BossUnitSpawnAttack::IsWaveDue() const {
    return lastSpawnIndex < percentages.size() &&
           enemy->GetLocalData().ui->GetRemainingCatchingFishDurationAsPercent() <= percentages[lastSpawnIndex];
}

void BossUnitSpawnAttack::CallWave() {
    // Counted before the area check, so a boss without a matching area uses up its thresholds
    // quietly.
    ++lastSpawnIndex;
    if (!unitSpawnerSystem) return;
    const SpawnerActivity& area = *unitSpawnerSystem->GetSpawnerActivity();
    // The area is set up for all waves together: 4 units and 3 thresholds make 12.
    area.SetSpawnerType(unitType, unitCount * static_cast<int>(percentages.size()), true, 0);
    // Cleared before the load request, so a callback that arrives at once is not lost.
    spawned = false;
    AddressableSystem::Instance()->ForceLoadAndActivate(area.AddrLoader(), nullptr,
                                                        WhileAlive(this, [this] { spawned = true; }));
    Run(SpawnEnemy());
}

Task<> BossUnitSpawnAttack::SpawnEnemy() {
    co_await Until([this] { return spawned; });
    // The area is checked again because it may have gone during the wait.
    if (unitSpawnerSystem) co_await unitSpawnerSystem->SpawnEnemyManuel(unitCount);
}

}  // namespace zarv
