/*
 * Opens the crab boss's lair and shows whether the boss is home. Construct takes one of two ways
 * in: a puzzle already claimed, or a condition that had passed before, leads to
 * OnConditionsMetManual, while a condition met during play leads to OnConditionsMet. Both listen
 * for the boss's death and start SetCrabBossCurrency, which waits for the boss to appear and swaps
 * its drops for rows drawn from the puzzle's shared table. CheckIsSpawn and OnEnemyDead then set
 * the eye and the weeds.
 */
#include "game/enemies/bosses/crab_boss_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "game/app/events/boss_hunt_events.h"
#include "game/enemies/bosses/enemy_spawner_collection.h"
#include "game/enemies/core/enemy_local_data.h"

namespace zarv {

namespace {

// Weed heights are local Y values. Both weeds sink to the same depth but rise to slightly
// different heights, so the left one travels 1.37 units (-1.86 to -0.49) and the right one 1.42.
constexpr float kWeedSeconds = 0.2f;
constexpr float kWeedsDown = -1.86f;
constexpr float kLeftWeedUp = -0.49f;
constexpr float kRightWeedUp = -0.44f;
constexpr double kPresenceCheckDelay = 2;

}  // namespace

void CrabBossController::Describe(Fields& fields) {
    fields("condition", condition)("crabBossGO", crabBossGO)("composite", composite);
    fields("monsterEyeParticle", monsterEyeParticle)("closeSpawner", closeSpawner)("physicalPuzzle", physicalPuzzle);
    fields("bossStartPoint", bossStartPoint)("spawners", spawners)("weedLeft", weedLeft)("weedRight", weedRight);
    fields("bossSpawnerSystem", bossSpawnerSystem);
}

void CrabBossController::Construct(RDataPuzzle& repository) {
    rDataPuzzle = repository;
    if (repository.GetPhysicalPuzzleRData().state == PuzzleState::Claimed) {
        // A claimed puzzle counts as proof that the lair was opened, so the condition is not
        // consulted at all.
        OnConditionsMetManual();
        return;
    }
    Run(CanSub());
}

// Without a condition the lair stays shut, unless Construct has already taken the claimed path.
// The subscription is made only when the awaited answer is no, so a condition that has already
// passed does not wait for an event.
Task<> CrabBossController::CanSub() {
    if (!condition) co_return;
    if (co_await condition->DidConditionPassed()) {
        OnConditionsMetManual();
    } else {
        condition->OnConditionsMet.Add(this, [this] { OnConditionsMet(); });
    }
}

void CrabBossController::OnConditionsMet() {
    EventManager::BossHunt::OnHuntCompleted.Add(this, [this](BossHuntTypes type) { OnEnemyDead(type); });
    crabBossGO->SetActive(true);
    if (monsterEyeParticle) monsterEyeParticle->SetActive(false);
    if (closeSpawner) closeSpawner->SetActive(false);
    // The opening sequence belongs to this path alone; the manual path switches the spawners on
    // directly instead.
    if (composite) composite->StartFromContext();
    Run(SetCrabBossCurrency({}));
}

void CrabBossController::OnConditionsMetManual() {
    EventManager::BossHunt::OnHuntCompleted.Add(this, [this](BossHuntTypes type) { OnEnemyDead(type); });
    // The check suspends on its delay before it counts enemies, so the spawners enabled below are
    // on by then. It also has the last word on the eye, which is switched off here in the
    // meantime.
    Run(CheckIsSpawn());
    crabBossGO->SetActive(true);
    if (closeSpawner) closeSpawner->SetActive(false);
    if (monsterEyeParticle) monsterEyeParticle->SetActive(false);
    for (const Ref<Object>& spawner : spawners) {
        if (spawner) spawner->SetActive(true);
    }
    Run(SetCrabBossCurrency({}));
}

Task<> CrabBossController::CheckIsSpawn() {
    co_await Delay(kPresenceCheckDelay, Clock::Scaled);
    // With no spawner system to ask, the eye and the weeds stay as they were.
    if (!bossSpawnerSystem) co_return;
    const bool isHome = bossSpawnerSystem->enemyContainer.GetEnemyCount() > 0;
    if (monsterEyeParticle) monsterEyeParticle->SetActive(!isHome);
    if (isHome) {
        MoveWeeds(kWeedsDown, kWeedsDown);
    } else {
        MoveWeeds(kLeftWeedUp, kRightWeedUp);
    }
}

void CrabBossController::OnEnemyDead(BossHuntTypes type) {
    if (type != BossHuntTypes::CrabBoss) return;
    if (monsterEyeParticle) monsterEyeParticle->SetActive(true);
    // In the weeds' own space, as everywhere else: the Deep Sea lies below the world's zero.
    MoveWeeds(kLeftWeedUp, kRightWeedUp);
}

void CrabBossController::MoveWeeds(float left, float right) {
    const auto move = [](const Ref<Transform>& weed, float y) {
        if (weed) tween::MoveLocalY(weed, y, kWeedSeconds).Ease(Ease::Linear);
    };
    move(weedLeft, left);
    move(weedRight, right);
}

// Runs once per opening and changes the first active enemy of the boss's area. It ends without
// touching any drops when there is no puzzle, no such area, or no active member.
Task<> CrabBossController::SetCrabBossCurrency(CancellationToken token) {
    co_await WaitForSystemUpAndRunning();
    // Until the arena has a puzzle, its boss keeps the drops of its kind.
    if (!physicalPuzzle) co_return;
    SpawnerSystem* area = EnemySpawnerCollection::GetSpawnerSystemByEnemyName(EnemyType::CrabBoss);
    // A failed lookup gives a null reference, which ends the wait at once. The reference is tested
    // again after every frame, along with the count.
    const Ref<SpawnerSystem> spawner = area;
    while (spawner && spawner->enemyContainer.GetEnemyCount() == 0) co_await NextFrame(token);
    if (!spawner) co_return;
    const std::vector<Ref<IEnemy>> members = spawner->enemyContainer.GetActiveEnemies();
    // The count and the list of active enemies are separate queries, so a count above zero is not
    // taken as proof that the list has a first member.
    if (members.empty() || !members.front()) co_return;
    IEnemy& boss = *members.front();
    boss.GetLocalData().drops = GetRandomList();
    boss.CloseCurrencyUI();
}

std::vector<CurrencyAmount> CrabBossController::GetRandomList() {
    std::vector<ItemDropChange>* table = physicalPuzzle ? physicalPuzzle->GetRandomItemList() : nullptr;
    if (!table || table->empty()) {
        Log::Warning("tempList boş veya null.");
        return {};
    }
    std::vector<CurrencyAmount> drawn;
    // Stops at the drop count or when the table runs dry: 3 draws from 5 rows leave 2 rows behind,
    // while 3 draws from 2 rows give 2 prizes and an empty table. Erasing the drawn row keeps it
    // from being drawn twice.
    for (int left = physicalPuzzle->GetDropCount(); left > 0 && !table->empty(); --left) {
        const auto row = table->begin() + Random::Range(0, static_cast<int>(table->size()));
        // Copied before the erase, which invalidates the iterator.
        drawn.push_back({row->currencyType, row->currencyValue});
        table->erase(row);
    }
    return drawn;
}

}  // namespace zarv
