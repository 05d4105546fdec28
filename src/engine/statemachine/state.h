#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace zarv {

/// One state of a HierarchicalStateMachine.
class MachineState {
public:
    virtual ~MachineState() = default;

    virtual void OnEnter() {}
    /// Runs on each logic step of the machine while this state is active.
    virtual void OnLogic() {}
    virtual void OnExit() {}
    /// Offered the triggers for which the machine above has no transition; true when it acted on one.
    virtual bool Trigger(std::string_view) { return false; }
};

/// A state made of functions, any of which may be empty.
class ActionState : public MachineState {
public:
    using Action = std::function<void()>;

    explicit ActionState(Action enter = {}, Action logic = {}, Action exit = {})
        : enter(std::move(enter)), logic(std::move(logic)), exit(std::move(exit)) {}

    void OnEnter() override { RunIfSet(enter); }
    void OnLogic() override { RunIfSet(logic); }
    void OnExit() override { RunIfSet(exit); }

private:
    static void RunIfSet(const Action& action) {
        if (action) action();
    }

    Action enter;
    Action logic;
    Action exit;
};

}  // namespace zarv
