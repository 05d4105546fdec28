#pragma once

#include "game/enemies/behaviours/behaviour_ai.h"
#include "game/enemies/bosses/boss_controller.h"

namespace zarv {

/// Parts of a boss that come off together.
struct BossDropGroup {
    std::vector<Ref<Object>> objects;

    void Describe(Fields& fields) { fields("objects", objects); }
};

/// Throws off a group of the boss's parts each time its health falls past the next mark. One group goes a frame, so a
/// blow that passes two marks sheds the second in the next frame. The parts are gone for good: a boss that comes back
/// from its pool sheds nothing more.
class BossUnitDropObject : public AgentBehaviourAI {
public:
    void Describe(Fields& fields) override;
    CONode GetComposite() override;

    /// The groups already shed.
    std::size_t DroppedGroups() const { return lastDropIndex; }

private:
    bool IsDropDue() const;
    void DropGroup();

    Ref<BossController> enemy;
    std::vector<BossDropGroup> dropList;
    /// Of the boss's health in per cent, one a group, falling.
    std::vector<float> percentages;
    std::size_t lastDropIndex = 0;
};

}  // namespace zarv
