#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/tracked.h"
#include "game/progression/tasks/task_definitions.h"
#include "game/vocabulary/task_data.h"

namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem {

class TaskBase;

/// What the task rows show.
class ITaskProgress {
public:
    virtual double RequirementAmount() const = 0;
    virtual double CurrentAmount() const = 0;
    virtual double ProgressAmount() const = 0;
    virtual bool DidCompleted() const = 0;
    virtual bool DidCollected() const = 0;

protected:
    ~ITaskProgress() = default;
};

class TaskProgressBase : public ITaskProgress {
public:
    virtual ~TaskProgressBase() = default;

    double RequirementAmount() const override { return requirementAmount; }
    double CurrentAmount() const override { return currentAmount; }
    double ProgressAmount() const override { return requirementAmount > 0 ? currentAmount / requirementAmount : 0; }
    bool DidCompleted() const override { return didCompleted; }
    bool DidCollected() const override { return didCollected; }

    void SetRequirementAmount(double amount) { requirementAmount = amount; }
    /// Never above the requirement.
    void SetCurrentAmount(double amount) { currentAmount = std::min(amount, requirementAmount); }
    void SetDidCompleted(bool value) { didCompleted = value; }
    void SetDidCollected(bool value) { didCollected = value; }

private:
    double requirementAmount = 0;
    double currentAmount = 0;
    bool didCompleted = false;
    bool didCollected = false;
};

struct TaskEvents {
    Event<TaskBase&> OnTaskProgressed;
    Event<TaskBase&> OnTaskCollected;
};

/// One daily or weekly task. It reads its reward and its requirement, takes a stand-in of its type when either does
/// not read, restores its saved share, counts the game's events up to the requirement and pays when collected.
class TaskBase : public Tracked {
public:
    ~TaskBase() override = default;

    RTaskData Data{};
    TaskDetails Details{};
    TaskDetails BackupDetails{};
    int FromDefaultBackupIndex = 0;
    TaskReward Reward{};
    TaskEvents Events{};

    const TaskDetails& MainDetails() const { return BackupDetails.task.empty() ? Details : BackupDetails; }
    std::string DataID() const { return Details.task + "_" + Details.requirement + "_" + Details.reward; }
    const std::string& Name() const { return Details.task; }
    /// False once neither its own texts nor any stand-in could be read; the manager then leaves it out.
    bool IsUsable() const { return usable; }

    virtual std::string Description() const = 0;
    virtual TaskProgressBase& Progress() = 0;
    const TaskProgressBase& Progress() const { return const_cast<TaskBase&>(*this).Progress(); }
    virtual bool ShowHint() const { return false; }

    void SetTask(const TaskDetails& details);
    virtual RTaskData GetRTaskData();
    void CollectReward();
    void Dispose() { UnsubscribeEvents(); }
    /// Completes it at once, for the debug button.
    void CheatOnCompleted();

protected:
    /// Reads the requirement into the progress; false when it does not read.
    virtual bool ReadRequirement(const std::string& requirement) = 0;
    virtual void SubscribeEvents() = 0;
    virtual void LoadData();
    virtual void UnsubscribeEvents();

    /// Counts, unless already complete.
    void UpdateProgress(double amount);

    template <class EventType, class Handler>
    void Listen(EventType& event, Handler handler) {
        event.Add(this, std::move(handler));
        listened.push_back(&event);
    }

private:
    void ParseTaskDetails();
    void SetBackupTask();
    void SetBackupTask(const TaskDetails& details, int index);
    bool DidRewardSuccess(const std::string& reward);
    void OnCompleted();

    std::vector<EventBase*> listened;
    int backupAttempts = 0;
    bool usable = true;
};

}  // namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem
