/*
 * Keeps the bound quests in step with the members: a change of quest reaches those already out,
 * and `SetEnemyQuest` brings newcomers level. Quest indexes are a separate queue, used up as
 * members are placed.
 */
#include "game/enemies/spawning/containers/spawner_quest_container.h"

#include <algorithm>

namespace zarv {

void SpawnerQuestContainer::ActivateQuest(const std::shared_ptr<QuestDetails>& quest) {
    // A second activation would otherwise give each member the same quest twice.
    if (std::ranges::count(quests, quest) > 0) return;
    quests.push_back(quest);
    for (const Ref<IEnemy>& enemy : enemyContainer.GetActiveEnemies()) enemy->AddQuest(quest);
}

void SpawnerQuestContainer::InactivateQuest(const std::shared_ptr<QuestDetails>& quest) {
    if (std::erase(quests, quest) == 0) return;
    for (const Ref<IEnemy>& enemy : enemyContainer.GetActiveEnemies()) enemy->RemoveQuest(quest);
}

void SpawnerQuestContainer::SetEnemyQuest(IEnemy& enemy) const {
    for (const std::shared_ptr<QuestDetails>& quest : quests) enemy.AddQuest(quest);
}

void SpawnerQuestContainer::SetQuestAreaAndIndex(Ref<IQuestArea> area, const std::vector<int>& indexes) {
    questArea = area;
    // Indexes left over from an earlier call are discarded.
    questIndexes.assign(indexes.begin(), indexes.end());
}

void SpawnerQuestContainer::SetQuestIndex(IEnemy& enemy) {
    if (questIndexes.empty()) return;
    // With indexes 4 and 7, the first member gets 4, the second 7, and a third keeps what it has.
    enemy.SetQuestIndex(questIndexes.front());
    questIndexes.pop_front();
}

void SpawnerQuestContainer::SetQuestData() const {
    if (questArea) questArea->SetData();
}

}  // namespace zarv
