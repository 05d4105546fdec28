#pragma once

#include <memory>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "game/progression/tasks/task_base.h"
#include "game/vocabulary/enemy_type.h"

namespace zarv {

/// Makes tasks by their type's name, exactly as written.
struct TaskExtensions {
    /// Nothing for a name that no type has.
    static std::shared_ptr<TaskBase> CreateTask(const std::string& name);
    static bool IsRegistered(const std::string& name);
};

/// A task whose progress is the base's alone.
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
};

/// Play for a while; it counts a second of play at a time, on the game's clock.
class PlaytimeTask : public TaskOf<> {
public:
    std::string Description() const override;

protected:
    bool ReadRequirement(const std::string& requirement) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    Task<> Countdown(double totalSeconds, CancellationToken token);

    CancellationSource countdown;
};

}  // namespace zarv
