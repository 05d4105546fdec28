#pragma once

#include "engine/core/event.h"

namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem {

class TaskBase;

}  // namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem

namespace zarv {

struct MilestoneDetails;

/// Daily and weekly tasks, and their milestones.
namespace EventManager::Task {

inline Event<TaskBase&> OnTaskCompleted;
inline Event<> OnTaskRewardClaimed;
inline Event<> OnTasksCountdownFinished;
inline Event<MilestoneDetails&> OnMilestoneProgressed;
inline Event<MilestoneDetails&> OnMilestoneCompleted;
inline Event<> OnMilestoneRewardClaimed;

}  // namespace EventManager::Task

}  // namespace zarv
