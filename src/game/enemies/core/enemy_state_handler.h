#pragma once

#include "engine/statemachine/hierarchical_state_machine.h"
#include "game/enemies/core/enemy_local_data.h"

namespace zarv {

/// Moves an enemy's state machine to whichever state its record requests.
class BaseEnemyStateHandler : public Tracked {
public:
    virtual void Initialise() = 0;
    void Tick() { stateMachine.OnLogic(); }
    /// Stops listening, and cancels what the active state is doing.
    void Dispose();

protected:
    explicit BaseEnemyStateHandler(EnemyLocalData& data);

    template <class Idle, class Dead, class Freeze, class Eat>
    void CreateStates() {
        AddState(EnemyState::Idle, std::make_unique<Idle>(localData));
        AddState(EnemyState::Dead, std::make_unique<Dead>(localData));
        AddState(EnemyState::Freeze, std::make_unique<Freeze>(localData));
        AddState(EnemyState::Eat, std::make_unique<Eat>(localData));
    }

    HierarchicalStateMachine stateMachine;

private:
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
