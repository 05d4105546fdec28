#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/format.h"

namespace zarv::inline Calvane::inline Core {

/// A small state machine that its owner drives: labelled states, each with optional start, update and stop actions.
template <class T>
class StateMachine {
public:
    using Action = std::function<void()>;

    /// Adding a label again replaces its state from the next change on.
    void AddState(T label, Action onStart = {}, Action onUpdate = {}, Action onStop = {}) {
        stateDictionary[label] = std::make_shared<State>(State{label, onStart, onUpdate, onStop});
    }

    /// A state that starts and updates another machine, which must outlive this one. Leaving it stops nothing.
    template <class U>
    void AddState(T label, StateMachine<U>& subMachine, U subMachineStartState) {
        AddState(
            label, [&subMachine, subMachineStartState] { subMachine.ChangeState(subMachineStartState); },
            [&subMachine] { subMachine.Update(); });
    }

    /// Throws InvalidOperationError before the first change.
    T CurrentState() const {
        if (!currentState) throw InvalidOperationError("The state machine has no current state");
        return currentState->label;
    }
    void SetCurrentState(T value) { ChangeState(value); }

    /// An unknown label throws KeyNotFoundError once the old state has stopped; the old state stays current.
    void ChangeState(T newState) {
        RunCurrent(&State::onStop);
        const auto found = stateDictionary.find(newState);
        if (found == stateDictionary.end()) throw KeyNotFoundError("The state machine has no such state");
        currentState = found->second;
        RunCurrent(&State::onStart);
    }

    void Update() { RunCurrent(&State::onUpdate); }
    std::string ToString() const { return Format("{0}", CurrentState()); }

private:
    struct State {
        T label;
        Action onStart;
        Action onUpdate;
        Action onStop;
    };

    void RunCurrent(Action State::* action) {
        // The copy keeps the state alive should its action replace it.
        const std::shared_ptr<State> state = currentState;
        if (state && (*state).*action) ((*state).*action)();
    }

    std::map<T, std::shared_ptr<State>> stateDictionary;
    std::shared_ptr<State> currentState;
};

/// A state machine that can return to the states it came from.
template <class T>
class PushdownAutomaton : public StateMachine<T> {
public:
    void Push(T nextState) {
        stateHistory.push_back(this->CurrentState());
        this->ChangeState(nextState);
    }

    void Pop() {
        if (stateHistory.empty()) return;
        const T previous = stateHistory.back();
        stateHistory.pop_back();
        this->ChangeState(previous);
    }

private:
    std::vector<T> stateHistory;
};

}  // namespace zarv::inline Calvane::inline Core
