#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/date_time.h"
#include "game/progression/tasks/task_base.h"
#include "game/vocabulary/enemy_type.h"

namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem {

using TaskList = std::vector<std::shared_ptr<TaskBase>>;
/// The two lists, under "DailyTasks" and "WeeklyTasks", each in the order of its definitions.
using TaskDictionary = std::map<std::string, TaskList, std::less<>>;

/// Makes tasks by their type's name, exactly as written, and decides whether and when the lists are made.
struct TaskExtensions {
    using Factory = std::function<std::shared_ptr<TaskBase>()>;

    /// Every type by its name.
    static const std::map<std::string, Factory, std::less<>>& TaskTypeMap();
    /// Nothing for a name that no type has.
    static std::shared_ptr<TaskBase> CreateTask(const std::string& name);
    static bool IsRegistered(const std::string& name);

    /// The player's shown level has reached the definitions' own.
    static bool CanCreateTask(const TaskRemote& remote);
    /// Whether now lies in the definitions' window, both ends counted, and the time left of it.
    static std::pair<bool, TimeSpan> CanActivateTask(const TaskRemote& remote);
    /// Today's weekday's definitions, every entry of that day in order, made into tasks under the key.
    static void ProcessDailyTasks(TaskDictionary& dictionary, const std::vector<DailyTask>& dailyTasks,
                                  const std::string& key);
    static void ProcessWeeklyTasks(TaskDictionary& dictionary, const std::vector<TaskDetails>& weeklyTasks,
                                   const std::string& key);
};

/// A task whose progress is of its own kind.
template <class ProgressType = TaskProgressBase>
class TaskOf : public TaskBase {
public:
    TaskProgressBase& Progress() override { return progress; }

protected:
    ProgressType progress;
};

class CatchFishProgress : public TaskProgressBase {
public:
    CatchFishTaskType catchFishTaskType = CatchFishTaskType::Standard;
    EnemyType targetEnemyType{};
    std::vector<EnemyType> killedEnemies{};

    bool IsStandard() const { return catchFishTaskType == CatchFishTaskType::Standard; }
    bool IsFly() const { return catchFishTaskType == CatchFishTaskType::Fly; }
    bool IsRandom() const { return catchFishTaskType == CatchFishTaskType::Random; }
};

/// Eat fish: of one kind, flying ones, or different kinds.
class CatchFishTask : public TaskOf<CatchFishProgress> {
public:
    std::string Description() const override;
    bool ShowHint() const override { return true; }
    RTaskData GetRTaskData() override;
    const CatchFishProgress& ProgressCatchFish() const { return progress; }

protected:
    bool ReadRequirement(const std::string& requirement) override;
    void SubscribeEvents() override;
    void LoadData() override;

private:
    /// The kind of one's own level or below, named in part 2.
    bool TrySetTargetEnemy(const std::vector<std::string>& parts);
    void OnEnemyDead(EnemyType type, bool flying);
};

class PlaytimeProgress : public TaskProgressBase {
public:
    PlaytimeTaskType playtimeTaskType = PlaytimeTaskType::Total;
};

/// Play for a while; it counts a second of play at a time, on the game's clock.
class PlaytimeTask : public TaskOf<PlaytimeProgress> {
public:
    std::string Description() const override;

protected:
    bool ReadRequirement(const std::string& requirement) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    void OnPlaytimeUpdate() { UpdateProgress(1); }
    Task<> Countdown(double totalSeconds, CancellationToken token);

    CancellationSource countdownCts;
};

}  // namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem
