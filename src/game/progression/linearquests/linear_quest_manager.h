#pragma once

#include <vector>

#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_linear_quest.h"
#include "game/progression/linearquests/quest_item.h"

namespace zarv {

class ExperienceManager;
class RemoteManager;

}  // namespace zarv

namespace zarv::Tolmar::Engine::LinearQuests {

/// The chain's place in the saved game.
class QuestSaveManager : public Component {
public:
    void Construct(RDataLinearQuest& data) { this->data = data; }

    int QuestIndex() const;
    void SetQuestIndex(int index);
    float Progress() const;
    void SetProgress(float progress);
    bool RewardCollected() const;
    void SetRewardCollected(bool collected);

private:
    Ref<RDataLinearQuest> data;
};

/// Runs the quests below it one after the other, from where the saved game left off, while the player is new.
class LinearQuestManager : public RBehaviour {
public:
    /// The chain ran out, and its final reward was taken before.
    static inline Event<> OnAllQuestRewardCollected;
    /// The chain ran out, and its final reward waits.
    static inline Event<> OnAllQuestsCompleted;
    static inline Event<QuestItem&> OnQuestStarted;
    static inline Event<QuestItem&> OnQuestUpdated;
    /// Before the next quest starts.
    static inline Event<QuestItem&> OnQuestCompleted;

    /// A quest of the chain is running.
    static bool IsActive();
    static bool DidTakeReward();

    /// The chain is set up once the remote values and the player's level are known.
    void Construct(RemoteManager& remote, ExperienceManager& experience);
    void OnDestroy() override;

    void StartQuest();
    QuestItem* ActiveQuest() const { return activeQuest.Get(); }
    const std::vector<Ref<QuestItem>>& Quests() const { return quests; }

private:
    Task<> CheckQuestsCreated();
    void OnLinearQuestViewOpened();
    void OnLinearQuestTakeReward();
    void OnQuestUpdate(QuestItem& quest);
    void OnQuestComplete(QuestItem& quest);

    Ref<QuestSaveManager> save;
    Ref<QuestItem> activeQuest;
    std::vector<Ref<QuestItem>> quests;
};

}  // namespace zarv::Tolmar::Engine::LinearQuests
