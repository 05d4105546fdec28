/*
 * Keeps the milestone records and the current index in the repository under one shared prefix. A
 * write replaces the whole record, so the caller passes all three fields each time.
 */
#include "game/persistence/repositories/r_data_task_milestone.h"

namespace zarv::inline GAME::inline DAL {

std::shared_ptr<RMilestoneData> RDataTaskMilestone::GetMilestoneById(const std::string& milestoneId) {
    // The -1 tells a milestone never set from one saved at step 0.
    return repository.Get(std::string(MilestoneKeyPrefix) + milestoneId,
                          std::make_shared<RMilestoneData>(RMilestoneData{.stepCount = -1}));
}

void RDataTaskMilestone::SetMileStone(const std::string& milestoneId, int stepCount, bool isCompleted, bool isClaimed) {
    const RMilestoneData data{.stepCount = stepCount, .isCompleted = isCompleted, .isClaimed = isClaimed};
    repository.Set(std::string(MilestoneKeyPrefix) + milestoneId, std::make_shared<RMilestoneData>(data));
}

int RDataTaskMilestone::GetMilestoneIndex() {
    // Milestone ids must not be empty, or their key would equal this one.
    return repository.Get(std::string(MilestoneKeyPrefix), 0);
}

void RDataTaskMilestone::SetMilestoneIndex(int index) {
    repository.Set(std::string(MilestoneKeyPrefix), index);
}

}  // namespace zarv::inline GAME::inline DAL
