#include "game/progression/tasks/task_base.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/app/events/game_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/task_events.h"
#include "game/progression/tasks/task_manager.h"
#include "game/progression/tasks/task_parse.h"

namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem {
namespace {

/// Stand-ins tried before a task gives up: enough for a list of a few, while a list that never reads still ends.
constexpr int kMaxBackupAttempts = 8;

/// A share saved as a fraction comes back a hair short of the count it stood for.
double SnapToWhole(double amount) {
    // With 2 of 3 done, the count may come back as 1.9999999999, which becomes 2; a true part such
    // as 2.5 is kept.
    const double whole = std::round(amount);
    return std::abs(amount - whole) < 1e-6 ? whole : amount;
}

}  // namespace

void TaskBase::SetTask(const TaskDetails& details) {
    Details = details;
    Data = TaskManager::GetRTaskDataWithID(DataID());
    FromDefaultBackupIndex = Data.defaultTaskIndex;
    if (DidRewardSuccess(Details.reward)) {
        ParseTaskDetails();
    } else {
        SetBackupTask();
    }
}

bool TaskBase::DidRewardSuccess(const std::string& reward) {
    const std::optional<TaskReward> read = TaskRewardExtensions::UpdateRewardTo(reward);
    if (!read) return false;
    Reward = *read;
    return true;
}

void TaskBase::ParseTaskDetails() {
    const std::string& requirement = MainDetails().requirement;
    if (Trim(requirement).empty() || !ReadRequirement(requirement)) {
        SetBackupTask();
        return;
    }
    // The share is restored before listening, so that the first event adds to the saved count
    // instead of being overwritten by it.
    LoadData();
    SubscribeEvents();
}

void TaskBase::SetBackupTask() {
    UnsubscribeEvents();
    if (++backupAttempts > kMaxBackupAttempts) {
        Log::Warning("The task {} has no stand-in that reads, and is left out", DataID());
        usable = false;
        return;
    }
    // A saved stand-in that no longer reads is not asked for again: the next try draws afresh.
    const int index = backupAttempts == 1 ? FromDefaultBackupIndex : 0;
    const std::optional<std::pair<TaskDetails, int>> backup = TaskManager::GetTaskFromBackup(Name(), index);
    if (!backup) {
        Log::Warning("The task {} does not read and its type has no stand-ins", DataID());
        usable = false;
        return;
    }
    SetBackupTask(backup->first, backup->second);
}

void TaskBase::SetBackupTask(const TaskDetails& details, int index) {
    BackupDetails = details;
    if (BackupDetails.task.empty()) BackupDetails.task = Details.task;
    if (DidRewardSuccess(details.reward)) {
        FromDefaultBackupIndex = index;
        ParseTaskDetails();
    } else {
        SetBackupTask();
    }
}

void TaskBase::LoadData() {
    TaskProgressBase& progress = Progress();
    progress.SetDidCompleted(Data.didComplete);
    progress.SetDidCollected(Data.didCollected);
    if (Data.didComplete) Data.progressAmount = 1;
    progress.SetCurrentAmount(SnapToWhole(progress.RequirementAmount() * std::clamp(Data.progressAmount, 0.0, 1.0)));
}

RTaskData TaskBase::GetRTaskData() {
    const TaskProgressBase& progress = Progress();
    RTaskData data;
    data.taskID = DataID();
    data.defaultTaskIndex = FromDefaultBackupIndex;
    data.didComplete = progress.DidCompleted();
    data.didCollected = progress.DidCollected();
    // Saved as a share rather than a count: 3 of 12 gives 0.25, which LoadData turns back into 3.
    data.progressAmount = progress.ProgressAmount();
    return data;
}

void TaskBase::UnsubscribeEvents() {
    for (EventBase* event : listened) event->RemoveAll(this);
    listened.clear();
}

void TaskBase::UpdateProgress(double amount) {
    TaskProgressBase& progress = Progress();
    if (progress.DidCompleted()) return;
    // SetCurrentAmount caps the sum: at 9 of 10, an amount of 5 gives 10, and the task completes.
    progress.SetCurrentAmount(progress.CurrentAmount() + amount);
    Events.OnTaskProgressed.Invoke(*this);
    if (progress.CurrentAmount() >= progress.RequirementAmount()) OnCompleted();
    TaskManager::SaveTasks();
}

void TaskBase::OnCompleted() {
    Progress().SetDidCompleted(true);
    EventManager::Task::OnTaskCompleted.Invoke(*this);
}

void TaskBase::CollectReward() {
    TaskProgressBase& progress = Progress();
    if (!progress.DidCompleted() || progress.DidCollected()) return;
    // Marked before paying, so a second call made while the payment's events run returns at the
    // check above.
    progress.SetDidCollected(true);
    // SaveTasks never replaces the stored rewards with an empty list, so this one has to be taken
    // out here or it could be mailed as well.
    TaskManager::ForgetPendingReward(*this);
    TaskRewardExtensions::Pay(Reward, EventType::Task, fmt::format("{} - {}", DataID(), DateTime::Now().ToString()));
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke(TaskRewardExtensions::GetRewards(Reward), nullptr,
                                                   RewardCollectedType::None, "");
    Events.OnTaskCollected.Invoke(*this);
    EventManager::Task::OnTaskRewardClaimed.Invoke();
    TaskManager::SaveTasks();
    // Paid and marked at the tap, and on the disk before the pop-up is collected.
    EventManager::Game::OnSaveGameForAndroid.Invoke();
}

void TaskBase::CheatOnCompleted() {
    UpdateProgress(Progress().RequirementAmount() - Progress().CurrentAmount());
}

}  // namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem
