#pragma once

#include <optional>

#include "game/mainquest/quests/quest_man_basic.h"

namespace zarv {

/// What decides how long a quest takes.
struct QuestEffort {
    double targetAmount = 0;
    double moveSpeed = 0;
    double cargoCapacity = 0;
    float catchTime = 0;
    int enemyCapacity = 0;
    /// How many enemies the area holds at once.
    int maxCount = 0;
    Vec3 startPosition{0};
    Vec3 spawnerPosition{0};
    Vec3 basePosition{0};

    void Describe(Fields& fields);

    /// Roughly: every way is a straight line.
    double Seconds() const;
};

/// A tuning aid on a quest giver. The cheat mode's button has it estimate the quest at the player's present stats,
/// and the result stays in its fields for inspection.
class QuestManTimeCalculator : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;

    /// Makes no estimate for a quest without an area, or while the area has no enemy out.
    void CalculateFishEatTime();
    double TotalTime() const { return totalTime; }

private:
    std::optional<QuestEffort> GetValues() const;

    Ref<QuestManBasic> questManBasic;
    QuestEffort effort;
    double totalTime = 0;
};

}  // namespace zarv
