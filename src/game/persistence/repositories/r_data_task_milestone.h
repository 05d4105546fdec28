#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/persistence/repositories/base_r_data.h"
#include "game/vocabulary/task_data.h"

namespace zarv::inline GAME::inline DAL {

/// The task milestone track.
class RDataTaskMilestone : public BaseRData {
public:
    using BaseRData::BaseRData;
    /// Each milestone is kept under this followed by its id, and the index of the current one under it alone.
    static constexpr std::string_view MilestoneKeyPrefix = "Task_Milestone_";

    /// A milestone never set has a step count of -1.
    std::shared_ptr<RMilestoneData> GetMilestoneById(const std::string& milestoneId);
    void SetMileStone(const std::string& milestoneId, int stepCount, bool isCompleted, bool isClaimed);
    int GetMilestoneIndex();
    void SetMilestoneIndex(int index);
};

}  // namespace zarv::inline GAME::inline DAL
