#pragma once

#include <type_traits>

#include "engine/statemachine/hierarchical_state_machine.h"
#include "game/enemies/core/enemy_local_data.h"

namespace zarv {

/// Moves an enemy's state machine to whichever state its record requests. The machine is never given a logic step:
/// its states act on entering and leaving, and every transition is a trigger's, so that a step would change nothing.
/// The enemy's controller therefore has no update of its own, and is not called in every frame for nothing.
class BaseEnemyStateHandler : public Tracked {
public:
    virtual void Initialise() = 0;
    /// Stops listening, and cancels what the active state is doing.
    void Dispose();

protected:
    explicit BaseEnemyStateHandler(EnemyLocalData& data);

    template <class Idle, class Dead, class Freeze, class Eat>
    void CreateStates() {
        static_assert(!kHasLogicStep<Idle> && !kHasLogicStep<Dead> && !kHasLogicStep<Freeze> && !kHasLogicStep<Eat>,
                      "an enemy's states act on entering and leaving: a logic step would need the controller's update");
        AddState(EnemyState::Idle, std::make_unique<Idle>(_localData));
        AddState(EnemyState::Dead, std::make_unique<Dead>(_localData));
        AddState(EnemyState::Freeze, std::make_unique<Freeze>(_localData));
        AddState(EnemyState::Eat, std::make_unique<Eat>(_localData));
    }

    HierarchicalStateMachine stateMachine;

private:
    /// A state that declares no logic step of its own has the machine state's, which does nothing.
    template <class State>
    static constexpr bool kHasLogicStep = !std::is_same_v<decltype(&State::OnLogic), void (MachineState::*)()>;

    void AddState(EnemyState name, std::unique_ptr<MachineState> state);
    void StateOnValueChange();

    EnemyLocalData& _localData;
};

/// Starts once; on later spawns the enemy leaves its last state by request.
class EnemyStateHandler : public BaseEnemyStateHandler {
public:
    explicit EnemyStateHandler(EnemyLocalData& data);

    void Initialise() override;
};

}  // namespace zarv
