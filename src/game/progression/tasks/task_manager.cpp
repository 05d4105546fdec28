/*
 * Builds the daily and weekly task lists from the remote value, restores and saves their records,
 * and mails rewards that were earned but not collected. The lists and records hang on one shared
 * state that the static calls read; Construct resets it, hooks up the play-time events and then
 * builds the lists. CreateTasks runs at that point and again at each level gained, until it
 * succeeds once. Tasks call back into SaveTasks, which updates the records and the pending
 * rewards; the day and week events send those rewards as mail and empty their store.
 */
#include "game/progression/tasks/task_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/app/events/mail_box_events.h"
#include "game/app/events/player_events.h"
#include "game/app/events/playtime_control_events.h"
#include "game/app/events/task_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/progression/milestones/milestone_manager.h"
#include "game/progression/quest_areas/quest_area_collection.h"
#include "game/progression/tasks/task_parse.h"
#include "game/progression/tasks/task_types.h"

namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem {
namespace {

using Conditions::ConditionHelper;

// The mail carries currency amounts, so finished tasks that pay experience or an upgrade are left
// out.
std::vector<CurrencyAmount> Pending(const TaskList& tasks) {
    std::vector<CurrencyAmount> pending;
    for (const auto& task : tasks) {
        const TaskProgressBase& progress = task->Progress();
        if (progress.DidCompleted() && !progress.DidCollected() && task->Reward.rewardType == TaskRewardType::Currency)
            pending.push_back({task->Reward.currencyReward.currencyType, task->Reward.currencyReward.amount});
    }
    return pending;
}

std::shared_ptr<RTasksListData> Record(const TaskList& tasks) {
    auto record = std::make_shared<RTasksListData>();
    // Today's date on the record is what lets GetRTaskDataWithID tell a current record from an old
    // one.
    record->day = ConditionHelper::FormatDate(DateTime::Now());
    for (const auto& task : tasks) record->tasksList.push_back(task->GetRTaskData());
    return record;
}

/// Monday 00:00:10 of the week that holds today.
DateTime MondayWindowStart() {
    const DateTime today = DateTime::Today();
    // Counts the days back to Monday, with Sunday numbered 0: Monday gives 0, Wednesday (3 + 6) %
    // 7 = 2 and Sunday 6.
    const int sinceMonday = (today.DayOfWeek() + 6) % 7;
    return today.AddDays(-sinceMonday).AddSeconds(10);
}

}  // namespace

void TaskManager::Describe(Fields& fields) {
    fields("tasksCollection", tasksCollection);
}

void TaskManager::Construct(RDataTasks& dataTasks) {
    *state = {};
    state->didInjected = true;
    state->data = dataTasks;
    state->collection = tasksCollection.Shared();
    // The mail goes before the lists are built: a daily-entry task that completes on the new play day must find
    // yesterday's rewards already sent, and its own still claimable.
    namespace Playtime = EventManager::PlaytimeControl;
    Playtime::OnControlPlaytimeDayStreak.Add(this, &TaskManager::OnControlPlaytimeDayStreak);
    Playtime::OnResetPlaytimeDayStreak.Add(this, &TaskManager::OnControlPlaytimeDayStreak);
    Playtime::OnControlPlaytimeWeekLogin.Add(this, &TaskManager::OnControlPlaytimeWeekLogin);
    Initialise();
    // A player below the level the remote value asks for gets no lists at first, so each level
    // gained tries again; once the lists exist, CreateTasks returns at its first line.
    EventManager::Player::OnLevelIncreased.Add(this, &TaskManager::CreateTasks);
}

void TaskManager::Initialise() {
    try {
        state->remote = RemoteManager::GetDailyWeeklyTasks<TaskRemote>();
    } catch (const std::exception& error) {
        Log::Warning("The daily and weekly tasks do not read, so there are none: {}", error.what());
        state->remote.reset();
    }
    CreateTasks();
}

void TaskManager::CreateTasks() {
    if (state->didTasksCreated || !state->remote) return;
    TaskRemote& remote = *state->remote;
    auto [active, remaining] = TaskExtensions::CanActivateTask(remote);
    if (!TaskExtensions::CanCreateTask(remote)) return;
    // When the window sent with the remote value is not active, the tasks run in the current week
    // instead. On a Wednesday at noon that week ends next Monday at 00:00:10, so 4 days, 12 hours
    // and 10 seconds remain.
    if (!active) {
        const DateTime monday = MondayWindowStart();
        remote.startDay = ConditionHelper::FormatDate(monday);
        remote.endDay = ConditionHelper::FormatDate(monday.AddDays(7));
        remaining = monday.AddDays(7) - DateTime::Now();
    }
    state->tasksDictionary = CreateDictionary();
    TaskExtensions::ProcessDailyTasks(state->tasksDictionary, remote.dailyTasks, std::string(DailyTasks));
    TaskExtensions::ProcessWeeklyTasks(state->tasksDictionary, remote.weeklyTasks, std::string(WeeklyTasks));
    // Set only once both lists are filled. Until then SaveTasks returns early, so a half-built
    // list cannot overwrite the records the new tasks are being restored from.
    state->didTasksCreated = true;
    state->remainingTime = remaining;
    remainingTimeCts = CancellationSource();
    Run(UpdateCountdown(remainingTimeCts.Token()));
}

TaskDictionary TaskManager::CreateDictionary() {
    TaskDictionary dictionary;
    dictionary[std::string(DailyTasks)];
    dictionary[std::string(WeeklyTasks)];
    return dictionary;
}

Task<> TaskManager::UpdateCountdown(CancellationToken token) {
    const std::shared_ptr<RTasksListData> weekly = GetWeeklyData();
    // A weekly record dated before the window's first day belongs to an earlier window, so the
    // finished event is raised once soon after the start. An empty day means there is no dated
    // record, and this event is skipped.
    if (!weekly->day.empty() &&
        ConditionHelper::GetDateTime(weekly->day) < ConditionHelper::GetDateTime(state->remote->startDay)) {
        co_await Delay(0.1, Clock::Scaled);
        EventManager::Task::OnTasksCountdownFinished.Invoke();
    }
    while (true) {
        // Tested before the wait, so a remainder of zero or less ends the countdown at once.
        if (state->remainingTime <= TimeSpan()) {
            EventManager::Task::OnTasksCountdownFinished.Invoke();
            co_return;
        }
        co_await Delay(1, Clock::Scaled, token);
        state->remainingTime -= TimeSpan::FromSeconds(1);
        co_await NextFrame(token);
    }
}

void TaskManager::SaveTasks() {
    if (!state->didTasksCreated || !state->data) return;
    SetDailyData(Record(GetDailyTasks()));
    SetWeeklyData(Record(GetWeeklyTasks()));
    const std::vector<CurrencyAmount> daily = Pending(GetDailyTasks());
    std::vector<CurrencyAmount> weekly = Pending(GetWeeklyTasks());
    // Finished but unclaimed milestones share the weekly store, and so go out in the same mail as
    // the weekly tasks.
    for (const MilestoneDetails& milestone : MilestoneManager::GetAllMilestones())
        if (milestone.isCompleted && !milestone.isClaimed && milestone.Reward.rewardType == TaskRewardType::Currency)
            weekly.push_back({milestone.Reward.currencyReward.currencyType, milestone.Reward.currencyReward.amount});
    // An empty list leaves the stored one: yesterday's rewards wait there for the new day's mail.
    if (!daily.empty()) SetDailyRewardData(daily);
    if (!weekly.empty()) SetWeeklyRewardData(weekly);
}

std::shared_ptr<RTasksListData> TaskManager::GetDailyData() {
    return state->data->GetDailyData(std::string(DailyTasks));
}

std::shared_ptr<RTasksListData> TaskManager::GetWeeklyData() {
    // The store uses the same calls for both lists; only the key differs. Neither getter tests the
    // data for null, so it must be set before they are called.
    return state->data->GetDailyData(std::string(WeeklyTasks));
}

void TaskManager::SetDailyData(std::shared_ptr<RTasksListData> data) {
    state->data->SetDailyData(std::string(DailyTasks), std::move(data));
}

void TaskManager::SetWeeklyData(std::shared_ptr<RTasksListData> data) {
    state->data->SetDailyData(std::string(WeeklyTasks), std::move(data));
}

std::vector<CurrencyAmount> TaskManager::GetDailyRewardData() {
    return state->data->GetRewardData(std::string(DailyTasks));
}

std::vector<CurrencyAmount> TaskManager::GetWeeklyRewardData() {
    return state->data->GetRewardData(std::string(WeeklyTasks));
}

void TaskManager::SetDailyRewardData(const std::vector<CurrencyAmount>& rewards) {
    state->data->SetRewardData(std::string(DailyTasks), rewards);
}

void TaskManager::SetWeeklyRewardData(const std::vector<CurrencyAmount>& rewards) {
    state->data->SetRewardData(std::string(WeeklyTasks), rewards);
}

bool TaskManager::IsDaily(const TaskBase& task) {
    // Compares addresses, since a daily and a weekly task may have the same texts.
    return std::ranges::any_of(GetDailyTasks(), [&task](const auto& daily) { return daily.get() == &task; });
}

void TaskManager::ForgetPendingReward(const TaskBase& task) {
    if (!state->data || task.Reward.rewardType != TaskRewardType::Currency) return;
    const std::string key(IsDaily(task) ? DailyTasks : WeeklyTasks);
    std::vector<CurrencyAmount> stored = state->data->GetRewardData(key);
    const CurrencyAmount amount{task.Reward.currencyReward.currencyType, task.Reward.currencyReward.amount};
    // Removes one match only: with 50 of a currency stored twice, collecting one task leaves the
    // other 50 to be mailed.
    if (const auto found = std::ranges::find(stored, amount); found != stored.end()) {
        stored.erase(found);
        state->data->SetRewardData(key, stored);
    }
}

void TaskManager::ForgetPendingWeeklyReward(const CurrencyAmount& amount) {
    if (!state->data) return;
    std::vector<CurrencyAmount> stored = state->data->GetRewardData(std::string(WeeklyTasks));
    if (const auto found = std::ranges::find(stored, amount); found != stored.end()) {
        stored.erase(found);
        state->data->SetRewardData(std::string(WeeklyTasks), stored);
    }
}

void TaskManager::OnControlPlaytimeDayStreak() {
    Mail(DailyTasks, DailyTasksRewardInfo);
}

void TaskManager::OnControlPlaytimeWeekLogin() {
    Mail(WeeklyTasks, WeeklyTasksRewardInfo);
}

void TaskManager::Mail(std::string_view key, std::string_view title) {
    if (!state->data) return;
    const std::vector<CurrencyAmount> stored = state->data->GetRewardData(std::string(key));
    if (stored.empty()) return;
    // Emptied before sending, so that a handler that leads back here finds nothing to mail twice.
    state->data->SetRewardData(std::string(key), {});
    EventManager::MailBox::OnSendReward.Invoke(stored, std::string(title));
}

RTaskData TaskManager::GetRTaskDataWithID(const std::string& id) {
    if (!state->data) return {};
    const std::shared_ptr<RTasksListData> daily = GetDailyData();
    const std::shared_ptr<RTasksListData> weekly = GetWeeklyData();
    // A record counts only on its own day, or in its own week. An older one is passed over, and
    // the task starts from a blank record.
    if (ConditionHelper::IsToday(daily->day))
        for (const RTaskData& data : daily->tasksList)
            if (data.taskID == id) return data;
    if (ConditionHelper::IsThisWeek(weekly->day))
        for (const RTaskData& data : weekly->tasksList)
            if (data.taskID == id) return data;
    return {};
}

std::optional<std::pair<TaskDetails, int>> TaskManager::GetTaskFromBackup(const std::string& taskName, int index) {
    if (!state->collection) return std::nullopt;
    const std::optional<std::vector<TaskDetails>> list = state->collection->GetTasksList(taskName);
    // Entry 0 is never handed out, so a list needs at least two entries.
    if (!list || list->size() < 2) return std::nullopt;
    const int count = static_cast<int>(list->size());
    // A saved index is held inside the list, which may be shorter than when it was saved: index 9
    // with 4 entries gives 3. Index 0 asks for a new draw, starting at entry 1.
    const int chosen = index >= 1 ? std::min(index, count - 1) : Random::Range(1, count);
    return std::pair((*list)[chosen], chosen);
}

const TaskUIConfig* TaskManager::GetUIConfig(const std::string& taskName) {
    return state->collection ? state->collection->GetUIConfig(taskName) : nullptr;
}

void TaskManager::ShowHintTask(EnemyType type) {
    if (QuestAreaCollection* areas = FindInScenes<QuestAreaCollection>()) areas->ShowQuestAreaByEnemyType(type);
}

// The tasks are held by the shared state rather than by this object, so their event handlers must
// be removed here.
void TaskManager::OnDestroy() {
    remainingTimeCts.Cancel();
    for (const auto& [key, tasks] : state->tasksDictionary)
        for (const auto& task : tasks) task->Dispose();
}

}  // namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem
