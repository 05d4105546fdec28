#pragma once

#include <type_traits>

#include "engine/statemachine/hierarchical_state_machine.h"
#include "game/enemies/core/enemy_local_data.h"

namespace zarv {

/// Moves an enemy's state machine to whichever state its record requests.
class BaseEnemyStateHandler : public Tracked {
public:
    virtual void Initialise() = 0;
    /// The machine's logic step. When none of the states has one, and every transition is a trigger's, it would change
    /// nothing, and is not taken: every enemy ticks in every frame, and would fetch its state from memory for nothing.
    void Tick() {
        if (stepsOnLogic) stateMachine.OnLogic();
    }
    /// Stops listening, and cancels what the active state is doing.
    void Dispose();

protected:
    explicit BaseEnemyStateHandler(EnemyLocalData& data);

    template <class Idle, class Dead, class Freeze, class Eat>
    void CreateStates() {
        stepsOnLogic = kHasLogicStep<Idle> || kHasLogicStep<Dead> || kHasLogicStep<Freeze> || kHasLogicStep<Eat>;
        AddState(EnemyState::Idle, std::make_unique<Idle>(localData));
        AddState(EnemyState::Dead, std::make_unique<Dead>(localData));
        AddState(EnemyState::Freeze, std::make_unique<Freeze>(localData));
        AddState(EnemyState::Eat, std::make_unique<Eat>(localData));
    }

    /// Whether `Tick` steps the machine. A handler that adds to the machine a state of its own with a logic step, or a
    /// transition without a trigger, sets it.
    bool stepsOnLogic = true;
    HierarchicalStateMachine stateMachine;

private:
    /// A state that declares no logic step of its own has the machine state's, which does nothing.
    template <class State>
    static constexpr bool kHasLogicStep = !std::is_same_v<decltype(&State::OnLogic), void (MachineState::*)()>;

    void AddState(EnemyState name, std::unique_ptr<MachineState> state);
    void StateOnValueChange();

    EnemyLocalData& localData;
};

/// Starts once; on later spawns the enemy leaves its last state by request.
class EnemyStateHandler : public BaseEnemyStateHandler {
public:
    explicit EnemyStateHandler(EnemyLocalData& data);

    void Initialise() override;
};

}  // namespace zarv
