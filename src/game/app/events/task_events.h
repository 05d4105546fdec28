#pragma once

#include "engine/core/event.h"

namespace zarv {

class TaskBase;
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
