#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/vocabulary/enemy_type.h"

namespace zarv {

/// The progress of one daily or weekly task.
struct RTaskData {
    std::string taskID{};
    int defaultTaskIndex = 0;
    bool didComplete = false;
    bool didCollected = false;
    double progressAmount = 0;
    /// The kinds that a catch-fish task has counted; null for every other kind of task.
    std::optional<std::vector<EnemyType>> killedEnemies;

    void Describe(Fields& fields) {
        fields("taskID", taskID)("defaultTaskIndex", defaultTaskIndex)("didComplete", didComplete);
        fields("didCollected", didCollected)("progressAmount", progressAmount)("killedEnemies", killedEnemies);
    }
};

struct RTasksListData {
    std::string day{};
    std::vector<RTaskData> tasksList{};

    void Describe(Fields& fields) { fields("day", day)("tasksList", tasksList); }
};

/// One step of the task milestone track.
struct RMilestoneData {
    int milestoneIndex = 0;
    int stepCount = 0;
    bool isCompleted = false;
    bool isClaimed = false;

    void Describe(Fields& fields) {
        fields("milestoneIndex", milestoneIndex)("stepCount", stepCount)("isCompleted", isCompleted);
        fields("isClaimed", isClaimed);
    }
};

}  // namespace zarv
