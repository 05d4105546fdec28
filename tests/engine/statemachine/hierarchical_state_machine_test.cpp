/*
 * Checks a state machine by the trace that its states leave behind: a plus for entry, a dot for
 * logic and a minus for exit, each followed by the state's name. The tests add states through Add,
 * wire up transitions, drive the machine and compare one string, so both the steps and their order
 * are pinned.
 */
#include "engine/statemachine/hierarchical_state_machine.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"

namespace zarv {
namespace {

class HierarchicalStateMachineTest : public testing::Test {
protected:
    using Action = ActionState::Action;

    void Add(HierarchicalStateMachine& target, std::string name, Action onEnter = [] {}, Action onExit = [] {}) {
        const auto traced = [this, name](char mark, Action action) -> Action {
            return [=, this] {
                // The mark is written before the action runs, so a state change asked for inside
                // the action leaves its marks after this one.
                trace += mark + name;
                action();
            };
        };
        target.AddState<ActionState>(name, traced('+', onEnter), traced('.', [] {}), traced('-', onExit));
    }

    HierarchicalStateMachine machine;
    std::string trace;
};

TEST_F(HierarchicalStateMachineTest, TriggersMoveOnlyAlongTheirTransitions) {
    Add(machine, "A");
    Add(machine, "B");
    machine.AddTriggerTransition("go", "A", "B");
    machine.AddTriggerTransitionFromAny("home", "A");
    EXPECT_FALSE(machine.Trigger("go")) << "not started";
    machine.Init();
    EXPECT_FALSE(machine.Trigger("home")) << "already there";
    EXPECT_TRUE(machine.Trigger("go"));
    EXPECT_FALSE(machine.Trigger("go"));
    EXPECT_THROW(machine.RequestStateChange("C"), ArgumentError);
    EXPECT_TRUE(machine.Trigger("home"));
    EXPECT_EQ(trace, "+A-A+B-B+A");
}

TEST_F(HierarchicalStateMachineTest, EntryAndExitStepsMayChangeTheState) {
    // B is still entered although A's exit has already asked for D. C, asked for while B is
    // entered, comes next, and D last.
    Add(machine, "A", [] {}, [this] { machine.RequestStateChange("D"); });
    Add(machine, "B", [this] { machine.RequestStateChange("C"); });
    Add(machine, "C");
    Add(machine, "D");
    machine.Init();
    machine.RequestStateChange("B");
    EXPECT_EQ(trace, "+A-A+B-B+C-C+D");
    EXPECT_EQ(machine.ActiveStateName(), "D");
}

TEST_F(HierarchicalStateMachineTest, ANestedMachineGetsLogicAndUnclaimedTriggersAndExitsWithItsParent) {
    auto& inner = machine.AddState<HierarchicalStateMachine>("Inner");
    Add(inner, "A");
    Add(inner, "B");
    Add(machine, "Done");
    inner.AddTriggerTransition("go", "A", "B");
    bool finished = false;
    machine.AddTransition("Inner", "Done", [&] { return finished; });
    machine.Init();
    machine.Trigger("go");
    machine.OnLogic();
    finished = true;
    // The condition is tested before logic runs, and the new state gets its logic in the same
    // call.
    machine.OnLogic();
    EXPECT_EQ(trace, "+A-A+B.B-B+Done.Done");
    EXPECT_EQ(inner.ActiveState(), nullptr);
}

}  // namespace
}  // namespace zarv
