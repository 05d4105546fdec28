/*
 * Estimates how long a quest of catching enemies takes, from live scene values.
 * `CalculateFishEatTime`, offered as an operation, gathers the inputs through `GetValues`, keeps
 * them in `effort` and stores the result of `Seconds` in `totalTime`.
 */
#include "game/progression/quest_areas/quest_man_time_calculator.h"

#include <cmath>

#include "engine/scene/bound_call.h"
#include "game/app/levels/base_manager.h"
#include "game/economy/stats/stat_manager.h"
#include "game/enemies/core/enemy_local_data.h"
#include "game/enemies/core/enemy_ui.h"
#include "game/mainquest/quests/quest_area.h"

namespace zarv {

void QuestEffort::Describe(Fields& fields) {
    fields("targetAmount", targetAmount)("moveSpeed", moveSpeed)("cargoCapacity", cargoCapacity);
    fields("catchTime", catchTime)("enemyCapacity", enemyCapacity)("maxCount", maxCount);
    fields("startPosition", startPosition)("spawnerPosition", spawnerPosition)("basePosition", basePosition);
}

double QuestEffort::Seconds() const {
    // Both trips are measured from the spawner, there and back in a straight line. `moveSpeed`
    // must not be 0.
    const auto roundTripTo = [this](Vec3 place) { return 2 * glm::distance(spawnerPosition, place) / moveSpeed; };
    // Full loads needed, rounded up: 10 enemies of capacity 3 with room for 12 make 30 / 12 = 2.5,
    // so 3 loads.
    const double stomachs = std::ceil(targetAmount * enemyCapacity / cargoCapacity);
    // A single load needs no selling trip during the quest; 3 loads cost 3 round trips to the
    // base.
    const double selling = stomachs > 1 ? stomachs * roundTripTo(basePosition) : 0;
    const double spawnWait = std::max(targetAmount - maxCount, 0.0) * maxCount;
    return selling + roundTripTo(startPosition) + targetAmount * catchTime + spawnWait;
}

void QuestManTimeCalculator::Describe(Fields& fields) {
    fields("questManBasic", questManBasic)("effort", effort)("totalTime", totalTime);
}

void QuestManTimeCalculator::DescribeOperations(Operations& operations) {
    operations("CalculateFishEatTime", this, &QuestManTimeCalculator::CalculateFishEatTime);
}

void QuestManTimeCalculator::CalculateFishEatTime() {
    const std::optional<QuestEffort> values = GetValues();
    // Without inputs the previous effort and time stay as they were.
    if (!values) return;
    effort = *values;
    totalTime = effort.Seconds();
}

std::optional<QuestEffort> QuestManTimeCalculator::GetValues() const {
    const QuestArea* area = questManBasic->GetQuestArea();
    const SpawnerSystem* spawner = area ? area->GetSpawner() : nullptr;
    // The first active enemy is read below, so a spawner without enemies can give no estimate.
    if (!spawner || spawner->enemyContainer.GetEnemyCount() == 0) return std::nullopt;
    // One enemy stands for all: its capacity and catch time are applied to the whole target
    // amount.
    IEnemy& enemy = *spawner->enemyContainer.GetActiveEnemies().front();
    return QuestEffort{.targetAmount = questManBasic->Need()->amount,
                       .moveSpeed = StatManager::GetStatByName(StatName::MoveSpeed).Value(),
                       .cargoCapacity = StatManager::GetStatByName(StatName::CargoCapacity).Value(),
                       .catchTime = enemy.GetLocalData().ui->GetCalculatingCatchDuration(true),
                       .enemyCapacity = enemy.GetCapacity(),
                       .maxCount = spawner->maxCount,
                       .startPosition = questManBasic->GetTransform().Position(),
                       .spawnerPosition = area->GetTransform().Position(),
                       .basePosition = BaseManager::GetStaticTransform()->Position()};
}

}  // namespace zarv
