#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/static.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_tasks.h"
#include "game/progression/tasks/task_base.h"
#include "game/vocabulary/enemy_type.h"

namespace zarv {

class QuestAreaCollection;

using TaskList = std::vector<std::shared_ptr<TaskBase>>;

/// The player's daily tasks of today and weekly tasks of this window, built from the remote definitions once the
/// player's level allows. It saves what every task reports, and mails the rewards left uncollected when a new play
/// day or a Monday comes.
class TaskManager : public RBehaviour {
public:
    static constexpr std::string_view DailyTasks = "DailyTasks";
    static constexpr std::string_view WeeklyTasks = "WeeklyTasks";
    static constexpr std::string_view DailyTasksRewardInfo = "DAILY TASKS REWARD";
    static constexpr std::string_view WeeklyTasksRewardInfo = "WEEKLY TASKS REWARD";

    void Describe(Fields& fields) override;
    void Construct(RDataTasks& dataTasks);
    void OnDestroy() override;

    static bool DidTasksCreated() { return state->didTasksCreated; }
    static TimeSpan RemainingTime() { return state->remainingTime; }
    /// The shown level from which the tasks are made.
    static int OpenLevel() { return state->remote ? state->remote->level : 0; }
    static const TaskList& GetDailyTasks() { return state->daily; }
    static const TaskList& GetWeeklyTasks() { return state->weekly; }

    static void SaveTasks();
    static RTaskData GetRTaskDataWithID(const std::string& id);
    /// The saved stand-in when the index is 1 or more, else one drawn from entry 1 on; nothing when the type has
    /// fewer than two.
    static std::optional<std::pair<TaskDetails, int>> GetTaskFromBackup(const std::string& taskName, int index);
    /// Nothing for a type without an entry.
    static const TaskUIConfig* GetUIConfig(const std::string& taskName);
    static void ShowHintTask(EnemyType type);
    /// A reward that is collected leaves the stored list of those waiting for the mail.
    static void ForgetPendingReward(const TaskBase& task);
    static void ForgetPendingWeeklyReward(const CurrencyAmount& amount);

private:
    struct State {
        Ref<RDataTasks> data;
        std::shared_ptr<TasksCollection> collection;
        std::optional<TaskRemote> remote;
        TaskList daily;
        TaskList weekly;
        bool didTasksCreated = false;
        TimeSpan remainingTime{};
    };

    void Initialise();
    void CreateTasks();
    void OnControlPlaytimeDayStreak();
    void OnControlPlaytimeWeekLogin();
    void Mail(std::string_view key, std::string_view title);
    Task<> UpdateCountdown(CancellationToken token);
    static TaskList Process(const std::vector<TaskDetails>& definitions);
    static bool IsDaily(const TaskBase& task);

    static inline Static<State> state;

    Asset<TasksCollection> tasksCollection;
    CancellationSource remainingTimeCts;
};

}  // namespace zarv
