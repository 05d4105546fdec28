#pragma once

#include <deque>

#include "game/enemies/spawning/containers/spawner_enemy_container.h"

namespace zarv {

/// A quest site that remembers which of an area's members are still to be collected.
class IQuestArea {
public:
    /// Records the members that the area has now.
    virtual void SetData() = 0;

protected:
    virtual ~IQuestArea() = default;
};

/// The quests whose items an area's members drop.
class SpawnerQuestContainer {
public:
    /// The members outlive it.
    explicit SpawnerQuestContainer(const SpawnerEnemyContainer& enemyContainer) : enemyContainer(enemyContainer) {}

    void ActivateQuest(const std::shared_ptr<QuestDetails>& quest);
    void InactivateQuest(const std::shared_ptr<QuestDetails>& quest);
    /// Gives a new member the bound quests.
    void SetEnemyQuest(IEnemy& enemy) const;

    /// The next members get these indexes, in order.
    void SetQuestAreaAndIndex(Ref<IQuestArea> area, const std::vector<int>& indexes);
    void SetQuestIndex(IEnemy& enemy);
    void SetQuestData() const;

private:
    const SpawnerEnemyContainer& enemyContainer;
    std::vector<std::shared_ptr<QuestDetails>> quests;
    Ref<IQuestArea> questArea;
    std::deque<int> questIndexes;
};

}  // namespace zarv
