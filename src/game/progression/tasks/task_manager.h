#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/static.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_tasks.h"
#include "game/progression/tasks/task_types.h"
#include "game/vocabulary/enemy_type.h"

namespace zarv {

class QuestAreaCollection;

}  // namespace zarv

namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem {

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

    /// True once the scene has handed the manager its saved tasks.
    static bool DidInjected() { return state->didInjected; }
    static bool DidTasksCreated() { return state->didTasksCreated; }
    static TimeSpan RemainingTime() { return state->remainingTime; }
    /// The shown level from which the tasks are made.
    static int OpenLevel() { return state->remote ? state->remote->level : 0; }
    static const TaskList& GetDailyTasks() { return state->tasksDictionary.find(DailyTasks)->second; }
    static const TaskList& GetWeeklyTasks() { return state->tasksDictionary.find(WeeklyTasks)->second; }

    static void SaveTasks();
    /// The saved lists, and the rewards of each that wait for the mail.
    static std::shared_ptr<RTasksListData> GetDailyData();
    static std::shared_ptr<RTasksListData> GetWeeklyData();
    static void SetDailyData(std::shared_ptr<RTasksListData> data);
    static void SetWeeklyData(std::shared_ptr<RTasksListData> data);
    static std::vector<CurrencyAmount> GetDailyRewardData();
    static std::vector<CurrencyAmount> GetWeeklyRewardData();
    static void SetDailyRewardData(const std::vector<CurrencyAmount>& rewards);
    static void SetWeeklyRewardData(const std::vector<CurrencyAmount>& rewards);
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
        TaskDictionary tasksDictionary = CreateDictionary();
        bool didInjected = false;
        bool didTasksCreated = false;
        TimeSpan remainingTime{};
    };

    void Initialise();
    void CreateTasks();
    void OnControlPlaytimeDayStreak();
    void OnControlPlaytimeWeekLogin();
    void Mail(std::string_view key, std::string_view title);
    Task<> UpdateCountdown(CancellationToken token);
    static TaskDictionary CreateDictionary();
    static bool IsDaily(const TaskBase& task);

    static inline Static<State> state;

    Asset<TasksCollection> tasksCollection;
    CancellationSource remainingTimeCts;
};

}  // namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem
