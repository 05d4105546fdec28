#pragma once

#include <string>
#include <vector>

#include "engine/core/static.h"
#include "game/app/remote/remote_defaults.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_task_milestone.h"
#include "game/progression/tasks/task_definitions.h"

namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem {

class TaskBase;

}  // namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem

namespace zarv {

/// A step of the track beside the tasks: so many finished tasks, then a reward.
struct MilestoneDetails {
    int totalStepCount = 0;
    int currentStepCount = 0;
    std::string reward{};
    std::string description{};
    bool isCompleted = false;
    bool isClaimed = false;
    /// Read from `reward` at start; none when that does not read.
    TaskReward Reward{};

    /// Its state is kept under this, so a changed step becomes a fresh one.
    std::string Id() const { return fmt::format("{}_{}_{}", totalStepCount, reward, description); }

    void Describe(Fields& fields) {
        fields("totalStepCount", totalStepCount)("currentStepCount", currentStepCount)("reward", reward);
        fields("description", description)("isCompleted", isCompleted)("isClaimed", isClaimed);
    }
};

struct MilestoneRemote {
    std::string taskVersion{};
    std::string description{};
    std::vector<MilestoneDetails> milestones{};

    void Describe(Fields& fields) {
        fields("taskVersion", taskVersion)("description", description)("milestones", milestones);
    }
};

}  // namespace zarv

namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem {

/// Every finished task, daily or weekly, moves the current milestone one step. A full one is claimed for its reward
/// and the next becomes current; after the last the track starts again at the first. A new task window empties it.
class MilestoneManager : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataTaskMilestone& dataMilestone);
    void OnDestroy() override { UnsubscribeToEvents(); }

    static const std::vector<MilestoneDetails>& GetAllMilestones() { return state->milestones; }
    static MilestoneDetails* GetCurrentMilestone();
    static int GetCurrentMilestoneIndex() { return state->currentIndex; }
    static bool IsCurrentMilestoneComplete();
    static bool IsMilestoneComplete(const MilestoneDetails& milestone);
    static bool Injected() { return state->injected; }

    /// Pays the current milestone, saves and moves on; nothing while it is unfinished or its reward does not read.
    static void CollectReward();

private:
    struct State {
        Ref<RDataTaskMilestone> data;
        std::vector<MilestoneDetails> milestones;
        int currentIndex = 0;
        bool injected = false;
        std::string json;
    };

    void SubscribeToEvents();
    void UnsubscribeToEvents();
    void OnTaskCompletedHandler();
    static void IncrementStepCount(MilestoneDetails& milestone);
    void OnTasksCountdownFinishedHandler();
    static void Initialise();
    static void ProcessMilestones(std::vector<MilestoneDetails> milestones);
    static void ResetMilestones();
    static void NextMilestone();
    static void Save(const MilestoneDetails& milestone);

    static inline Static<State> state;

    JsonText milestoneJson;
};

}  // namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem
