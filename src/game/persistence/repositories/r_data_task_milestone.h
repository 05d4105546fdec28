#pragma once

#include <memory>
#include <string>

#include "game/persistence/repositories/base_r_data.h"
#include "game/vocabulary/task_data.h"

namespace zarv::inline GAME::inline DAL {

/// The task milestone track.
class RDataTaskMilestone : public BaseRData {
public:
    using BaseRData::BaseRData;

    /// A milestone never set has a step count of -1.
    std::shared_ptr<RMilestoneData> GetMilestoneById(const std::string& milestoneId);
    void SetMileStone(const std::string& milestoneId, int stepCount, bool isCompleted, bool isClaimed);
    int GetMilestoneIndex();
    void SetMilestoneIndex(int index);
};

}  // namespace zarv::inline GAME::inline DAL
