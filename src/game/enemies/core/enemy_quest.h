#pragma once

#include "game/enemies/core/enemy_local_data.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The quests whose items an enemy carries, and the marker that says so.
class EnemyQuest : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("questHint", questHint); }

    void Initialise(EnemyLocalData& data) { localData = data; }
    void AddQuest(std::shared_ptr<QuestDetails> quest);
    void RemoveQuest(const std::shared_ptr<QuestDetails>& quest);
    void ClearQuests();
    /// Paid straight into the wallet when it dies.
    std::vector<CurrencyAmount> GetQuestDrops() const;

private:
    void Activate();
    void Inactivate();

    Ref<Object> questHint;
    Ref<EnemyLocalData> localData;
    std::vector<std::shared_ptr<QuestDetails>> quests;
};

}  // namespace zarv
