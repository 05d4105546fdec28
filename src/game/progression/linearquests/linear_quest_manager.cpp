/*
 * Runs a chain of quests one at a time and saves the place reached. CheckQuestsCreated collects
 * the quests and subscribes to the view's events; opening the view calls StartQuest, which starts
 * the quest at the saved index. That quest reports back through OnQuestUpdate and OnQuestComplete,
 * and the latter moves the index on and starts the next. QuestSaveManager passes index, progress
 * and reward through to the repository, and LinearQuestFlag carries the state of the chain.
 */
#include "game/progression/linearquests/linear_quest_manager.h"

#include "game/app/bridges/progress_flags.h"
#include "game/app/events/hud_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/persistence/repositories/r_data_linear_quest.h"
#include "game/progression/linearquests/lquest_remote.h"

namespace zarv::Tolmar::Engine::LinearQuests {
namespace {

/// The chain is for the first levels only: from this shown level on it never starts.
constexpr int kFirstLevelPastTheChain = 4;

}  // namespace

int QuestSaveManager::QuestIndex() const {
    return data->GetLinearQuestData().questIndex;
}

void QuestSaveManager::SetQuestIndex(int index) {
    data->SetLinearQuestLevel(index);
}

float QuestSaveManager::Progress() const {
    return data->GetLinearQuestData().progress;
}

void QuestSaveManager::SetProgress(float progress) {
    data->SetLinearQuestProgress(progress);
}

bool QuestSaveManager::RewardCollected() const {
    return data->GetLinearQuestData().rewardCollected;
}

void QuestSaveManager::SetRewardCollected(bool collected) {
    data->SetLinearQuestRewardCollected(collected);
}

bool LinearQuestManager::IsActive() {
    return *LinearQuestFlag::isActive;
}

bool LinearQuestManager::DidTakeReward() {
    return *LinearQuestFlag::didTakeReward;
}

void LinearQuestManager::Construct(RemoteManager& /*remote*/, ExperienceManager& /*experience*/) {
    Run(CheckQuestsCreated());
}

Task<> LinearQuestManager::CheckQuestsCreated() {
    if (!RemoteManager::GetLinearQuestEnabled() || ExperienceManager::GetShowingLevel() >= kFirstLevelPastTheChain) {
        // Returns before the subscriptions are made, so opening the view later starts no quest.
        EventManager::HUD::OnLinearQuestViewClosed.Invoke();
        co_return;
    }
    co_await Until([] { return *LQuestRemoteController::IsInitialized; });
    save = Require<QuestSaveManager>();
    quests.clear();
    // The saved index counts in the order found here, so reordering the children changes which
    // quest a save resumes.
    for (QuestItem* quest : FindAllInChildren<QuestItem>()) quests.emplace_back(quest);
    EventManager::HUD::OnLinearQuestViewOpened.Add(this, &LinearQuestManager::OnLinearQuestViewOpened);
    EventManager::HUD::OnLinearQuestTakeReward.Add(this, &LinearQuestManager::OnLinearQuestTakeReward);
    *LinearQuestFlag::didTakeReward = save->RewardCollected();
}

void LinearQuestManager::OnDestroy() {
    *LinearQuestFlag::isActive = false;
}

void LinearQuestManager::OnLinearQuestViewOpened() {
    *LinearQuestFlag::isOpened = true;
    StartQuest();
}

void LinearQuestManager::OnLinearQuestTakeReward() {
    save->SetRewardCollected(true);
    *LinearQuestFlag::didTakeReward = save->RewardCollected();
}

void LinearQuestManager::StartQuest() {
    // Already under way: the panel was only shown again.
    if (activeQuest) return;
    const int index = save->QuestIndex();
    // An index past the last quest means that the chain is over: with three quests, a saved 3
    // starts nothing.
    if (index < 0 || index >= static_cast<int>(quests.size()) || !quests[index]) {
        *LinearQuestFlag::isActive = false;
        (save->RewardCollected() ? OnAllQuestRewardCollected : OnAllQuestsCompleted).Invoke();
        return;
    }
    activeQuest = quests[index];
    // Subscribed before the start, since the quest may report progress or completion from within
    // its StartQuest.
    activeQuest->OnQuestComplete.Add(this, &LinearQuestManager::OnQuestComplete);
    activeQuest->OnQuestUpdate.Add(this, &LinearQuestManager::OnQuestUpdate);
    activeQuest->StartQuest(save->Progress());
    // Null if the quest completed during its own start and no other followed it.
    if (activeQuest) {
        OnQuestStarted.Invoke(*activeQuest);
        *LinearQuestFlag::isActive = true;
    }
}

void LinearQuestManager::OnQuestUpdate(QuestItem& quest) {
    save->SetProgress(quest.Progress());
    OnQuestUpdated.Invoke(quest);
}

void LinearQuestManager::OnQuestComplete(QuestItem& quest) {
    quest.OnQuestComplete.Remove(this, &LinearQuestManager::OnQuestComplete);
    quest.OnQuestUpdate.Remove(this, &LinearQuestManager::OnQuestUpdate);
    // Must be cleared before the call of StartQuest below, which returns at once while a quest is
    // active.
    activeQuest = nullptr;
    // Index and progress are saved before the next start, which reads both: finishing quest 1
    // leaves index 2 and progress 0.
    save->SetQuestIndex(save->QuestIndex() + 1);
    save->SetProgress(0);
    OnQuestCompleted.Invoke(quest);
    StartQuest();
    if (!activeQuest) {
        *LinearQuestFlag::isActive = false;
        OnAllQuestsCompleted.Invoke();
    }
}

}  // namespace zarv::Tolmar::Engine::LinearQuests
