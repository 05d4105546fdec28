/*
 * Counts finished tasks towards the current milestone, pays it when collected and moves round the
 * list. The state is static, so getters and CollectReward work without an instance; Construct must
 * have filled it first. Initialise reads the milestones from JSON and lays the saved progress over
 * them. From then on a finished task raises the count, and CollectReward pays, saves and steps on,
 * with changes of progress written through Save as they happen. The end of the tasks' countdown
 * clears the saved progress and loads the list again.
 */
#include "game/progression/milestones/milestone_manager.h"

#include "engine/core/log.h"
#include "game/app/events/game_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/task_events.h"
#include "game/framework/r_json_parser.h"
#include "game/progression/tasks/task_manager.h"
#include "game/progression/tasks/task_parse.h"

namespace zarv {

void MilestoneManager::Describe(Fields& fields) {
    fields("milestoneJson", milestoneJson);
}

// The static state outlives any one instance, so it is emptied before use. The repository and the
// text must be in place before Initialise, which reads both.
void MilestoneManager::Construct(RDataTaskMilestone& dataMilestone) {
    *state = {};
    state->data = dataMilestone;
    state->json = milestoneJson.text;
    SubscribeToEvents();
    Initialise();
}

void MilestoneManager::SubscribeToEvents() {
    EventManager::Task::OnTaskCompleted.Add(this, &MilestoneManager::OnTaskCompletedHandler);
    EventManager::Task::OnTasksCountdownFinished.Add(this, &MilestoneManager::OnTasksCountdownFinishedHandler);
}

void MilestoneManager::UnsubscribeToEvents() {
    EventManager::Task::OnTaskCompleted.RemoveAll(this);
    EventManager::Task::OnTasksCountdownFinished.RemoveAll(this);
}

void MilestoneManager::Initialise() {
    MilestoneRemote remote;
    // When the text does not read, the list stays empty: GetCurrentMilestone then gives null, and
    // finished tasks and collecting do nothing.
    try {
        remote = RJsonParser::DeserializeJson<MilestoneRemote>(state->json);
    } catch (const JsonError& error) {
        Log::Warning("The task milestones do not read: {}", error.what());
    }
    ProcessMilestones(std::move(remote.milestones));
}

void MilestoneManager::ProcessMilestones(std::vector<MilestoneDetails> milestones) {
    RDataTaskMilestone& data = *state->data;
    state->milestones = std::move(milestones);
    for (MilestoneDetails& milestone : state->milestones) {
        milestone.Reward = TaskRewardExtensions::UpdateRewardTo(milestone.reward).value_or(TaskReward{});
        const std::shared_ptr<RMilestoneData> saved = data.GetMilestoneById(milestone.Id());
        // A step count of -1 marks a milestone with no saved progress. The pointer is used
        // unchecked, so the repository has to return an entry for unknown ids too.
        if (saved->stepCount != -1) {
            milestone.currentStepCount = saved->stepCount;
            milestone.isCompleted = saved->isCompleted;
            milestone.isClaimed = saved->isClaimed;
        } else {
            milestone.currentStepCount = 0;
            milestone.isCompleted = milestone.isClaimed = false;
            // One new milestone sends the whole track back to its start, while the others keep
            // their counts. With index 3 saved, a reworded description makes a new id and the
            // index becomes 0. This has to happen before the index is read below.
            data.SetMilestoneIndex(0);
            Save(milestone);
        }
    }
    const int index = data.GetMilestoneIndex();
    // A saved index can outrun a shortened list: 5 in a list of four falls back to 0.
    state->currentIndex = index < 0 || index >= std::ssize(state->milestones) ? 0 : index;
    if (MilestoneDetails* current = GetCurrentMilestone()) Save(*current);
    // Set last, so Injected() turns true once the list and index are ready, even if the list is
    // empty.
    state->injected = true;
}

// The pointer leads into the list itself, so changes through it are changes to the state. It does
// not survive a reload by Initialise.
MilestoneDetails* MilestoneManager::GetCurrentMilestone() {
    if (state->milestones.empty()) return nullptr;
    return &state->milestones[state->currentIndex];
}

bool MilestoneManager::IsCurrentMilestoneComplete() {
    const MilestoneDetails* current = GetCurrentMilestone();
    return current && IsMilestoneComplete(*current);
}

bool MilestoneManager::IsMilestoneComplete(const MilestoneDetails& milestone) {
    return milestone.currentStepCount >= milestone.totalStepCount;
}

void MilestoneManager::IncrementStepCount(MilestoneDetails& milestone) {
    if (milestone.currentStepCount >= milestone.totalStepCount) return;
    ++milestone.currentStepCount;
    Save(milestone);
}

void MilestoneManager::Save(const MilestoneDetails& milestone) {
    state->data->SetMileStone(milestone.Id(), milestone.currentStepCount, milestone.isCompleted, milestone.isClaimed);
}

void MilestoneManager::OnTaskCompletedHandler() {
    MilestoneDetails* current = GetCurrentMilestone();
    if (!current) return;
    IncrementStepCount(*current);
    // With a total of 3, a task at count 1 makes 2 and reports progress, and the next makes 3 and
    // reports completion. A task finished while a full milestone waits adds no step but reports
    // completion again, so listeners must bear repeats.
    if (IsMilestoneComplete(*current)) {
        current->isCompleted = true;
        Save(*current);
        EventManager::Task::OnMilestoneCompleted.Invoke(*current);
    } else {
        EventManager::Task::OnMilestoneProgressed.Invoke(*current);
    }
}

void MilestoneManager::CollectReward() {
    MilestoneDetails* current = GetCurrentMilestone();
    // Only a finished milestone pays: a second tap lands on the next one, which has not earned its reward yet.
    if (!current || !IsMilestoneComplete(*current)) return;
    const std::optional<TaskReward> reward = TaskRewardExtensions::UpdateRewardTo(current->reward);
    // Leaving before anything is marked keeps a milestone with an unreadable reward current and
    // unclaimed.
    if (!reward) return;
    // Taken before isClaimed is set, as afterwards it could not be true.
    const bool wasPending = current->isCompleted && !current->isClaimed;
    current->isClaimed = true;
    Save(*current);
    if (wasPending && reward->rewardType == TaskRewardType::Currency)
        TaskManager::ForgetPendingWeeklyReward({reward->currencyReward.currencyType, reward->currencyReward.amount});
    TaskRewardExtensions::Pay(*reward, EventType::MilestoneTask, "MILESTONE");
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke(TaskRewardExtensions::GetRewards(*reward), nullptr,
                                                   RewardCollectedType::None, "");
    TaskManager::SaveTasks();
    NextMilestone();
    // Paid and marked at the tap, and on the disk before the pop-up is collected.
    EventManager::Game::OnSaveGameForAndroid.Invoke();
}

// The caller must have made sure that a current milestone exists, since it is used unchecked. With
// four milestones, index 2 goes to 3, and 3 goes back to 0.
void MilestoneManager::NextMilestone() {
    GetCurrentMilestone()->currentStepCount = 0;
    state->currentIndex = state->currentIndex + 1 >= std::ssize(state->milestones) ? 0 : state->currentIndex + 1;
    Save(*GetCurrentMilestone());
    state->data->SetMilestoneIndex(state->currentIndex);
    EventManager::Task::OnMilestoneRewardClaimed.Invoke();
}

void MilestoneManager::OnTasksCountdownFinishedHandler() {
    // The cleared progress must be saved before Initialise, which would otherwise read the old
    // counts back from the repository.
    ResetMilestones();
    Initialise();
}

void MilestoneManager::ResetMilestones() {
    for (MilestoneDetails& milestone : state->milestones) {
        milestone.currentStepCount = 0;
        milestone.isCompleted = milestone.isClaimed = false;
        Save(milestone);
    }
    state->currentIndex = 0;
    state->data->SetMilestoneIndex(0);
}

}  // namespace zarv
