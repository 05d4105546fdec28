#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/statemachine/state.h"

namespace zarv {

/// Named states with transitions between them. A machine is itself a state, so machines nest.
///
/// Changes are immediate: the old state exits and the new one enters before the call returns, also when the call comes
/// from an entry or logic step. A change asked for by an exit step follows the change under way. Transitions from any
/// state are tried before the active state's own, and never lead into the state that is already active.
/// Naming a state that was not added throws ArgumentError and changes nothing.
class HierarchicalStateMachine : public MachineState {
public:
    using Condition = std::function<bool()>;

    /// The first state added is the start state unless another is set.
    void AddState(std::string_view name, std::unique_ptr<MachineState> state);
    template <class State, class... Arguments>
    State& AddState(std::string_view name, Arguments&&... arguments) {
        auto state = std::make_unique<State>(std::forward<Arguments>(arguments)...);
        State& added = *state;
        AddState(name, std::move(state));
        return added;
    }
    void SetStartState(std::string_view name) { startState = name; }

    /// Tried on each logic step, in the order added.
    void AddTransition(std::string_view from, std::string_view to, Condition condition = {});
    void AddTransitionFromAny(std::string_view to, Condition condition = {});
    /// Tried when the trigger fires.
    void AddTriggerTransition(std::string_view trigger, std::string_view from, std::string_view to,
                              Condition condition = {});
    void AddTriggerTransitionFromAny(std::string_view trigger, std::string_view to, Condition condition = {});

    /// Enters the start state, leaving the active one first when the machine already runs.
    void Init() { RequestStateChange(startState); }
    /// Changes state whatever the transitions say; asking for the active state enters it afresh.
    void RequestStateChange(std::string_view name);

    void OnEnter() override { Init(); }
    /// Takes the first transition that holds, then runs the active state's logic. Nothing before Init.
    void OnLogic() override;
    void OnExit() override;
    /// Takes the first matching transition, or else hands the trigger to the active state. Nothing before Init.
    bool Trigger(std::string_view trigger) override;

    MachineState* ActiveState() const { return active ? states[*active].state.get() : nullptr; }
    /// Empty while no state is active.
    std::string_view ActiveStateName() const { return active ? std::string_view(states[*active].name) : ""; }

private:
    struct NamedState {
        std::string name;
        std::unique_ptr<MachineState> state;
    };

    /// An empty trigger stands for the logic step, and an empty `from` for any state.
    struct Transition {
        std::string trigger;
        std::string from;
        std::string to;
        Condition condition;
    };

    std::optional<std::size_t> Find(std::string_view name) const;
    bool TakeTransition(std::string_view trigger);
    void ExitActiveState();

    std::vector<NamedState> states;
    std::vector<Transition> transitions;
    /// Whether any transition is tried at each logic step. A crowd's machines mostly wait for triggers alone.
    bool hasLogicTransitions = false;
    std::string startState;
    std::optional<std::size_t> active;
    std::optional<std::size_t> requestedOnExit;
    bool exiting = false;
};

}  // namespace zarv
