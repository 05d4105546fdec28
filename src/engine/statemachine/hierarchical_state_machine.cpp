/*
 * Runs named states by index into `states`, with transitions kept as names and resolved when they
 * are taken. OnLogic and Trigger look for a transition through TakeTransition, which like Init
 * ends in RequestStateChange, where the old state exits and the new one enters. The `exiting` flag
 * marks the time inside a state's OnExit, when a new request is stored instead of carried out.
 */
#include "engine/statemachine/hierarchical_state_machine.h"

#include <fmt/format.h>

#include "engine/core/errors.h"

namespace zarv {

void HierarchicalStateMachine::AddState(std::string_view name, std::unique_ptr<MachineState> state) {
    if (Find(name)) throw ArgumentError(fmt::format("The state machine already has a state '{}'", name));
    // A start state set beforehand is kept.
    if (startState.empty()) startState = name;
    states.push_back({std::string(name), std::move(state)});
}

void HierarchicalStateMachine::AddTransition(std::string_view from, std::string_view to, Condition condition) {
    AddTriggerTransition({}, from, to, std::move(condition));
}

void HierarchicalStateMachine::AddTransitionFromAny(std::string_view to, Condition condition) {
    AddTriggerTransition({}, {}, to, std::move(condition));
}

void HierarchicalStateMachine::AddTriggerTransition(std::string_view trigger, std::string_view from,
                                                    std::string_view to, Condition condition) {
    // The names are not checked here; an unknown target throws only when the transition is taken.
    transitions.push_back({std::string(trigger), std::string(from), std::string(to), std::move(condition)});
    hasLogicTransitions |= trigger.empty();
}

void HierarchicalStateMachine::AddTriggerTransitionFromAny(std::string_view trigger, std::string_view to,
                                                           Condition condition) {
    AddTriggerTransition(trigger, {}, to, std::move(condition));
}

void HierarchicalStateMachine::RequestStateChange(std::string_view name) {
    const auto target = Find(name);
    if (!target) throw ArgumentError(fmt::format("The state machine has no state '{}'", name));
    // The last request made during an exit replaces earlier ones.
    if (exiting) {
        requestedOnExit = target;
        return;
    }
    ExitActiveState();
    // Taken out before OnEnter, which may itself change state and so clear the stored request. If
    // A's exit asks for C on the way to B, then A exits, B enters, B exits and C enters.
    const auto followUp = std::exchange(requestedOnExit, std::nullopt);
    active = target;
    ActiveState()->OnEnter();
    if (followUp) RequestStateChange(states[*followUp].name);
}

void HierarchicalStateMachine::OnLogic() {
    // The state entered here also runs its logic in the same step. `active` is tested again
    // afterwards, because a condition or a callback may have ended the machine.
    if (active && hasLogicTransitions) TakeTransition({});
    if (active) ActiveState()->OnLogic();
}

void HierarchicalStateMachine::OnExit() {
    if (exiting) return;
    ExitActiveState();
    active.reset();
}

bool HierarchicalStateMachine::Trigger(std::string_view trigger) {
    return active && (TakeTransition(trigger) || ActiveState()->Trigger(trigger));
}

std::optional<std::size_t> HierarchicalStateMachine::Find(std::string_view name) const {
    for (std::size_t index = 0; index < states.size(); ++index) {
        if (states[index].name == name) return index;
    }
    return std::nullopt;
}

bool HierarchicalStateMachine::TakeTransition(std::string_view trigger) {
    const std::string_view current = ActiveStateName();
    // The empty name comes first, which gives transitions from any state precedence over the
    // active state's own.
    for (const std::string_view from : {std::string_view(), current}) {
        for (const Transition& transition : transitions) {
            if (transition.trigger != trigger || transition.from != from) continue;
            // Only transitions from any state are held back here; a state's own transition to
            // itself exits and enters it again.
            if (from.empty() && transition.to == current) continue;
            if (transition.condition && !transition.condition()) continue;
            RequestStateChange(transition.to);
            return true;
        }
    }
    return false;
}

void HierarchicalStateMachine::ExitActiveState() {
    // Drops a request left over from an exit that ended the machine or threw.
    requestedOnExit.reset();
    if (!active) return;
    exiting = true;
    try {
        ActiveState()->OnExit();
    } catch (...) {
        // Without this, later requests would be stored and never carried out. The old state stays
        // active.
        exiting = false;
        throw;
    }
    exiting = false;
}

}  // namespace zarv
