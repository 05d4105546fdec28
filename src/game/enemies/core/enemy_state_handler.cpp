/*
 * Links the requested state in an enemy's record to its state machine. A changed value arrives as
 * an event, which becomes a trigger named after the state, and that trigger leads there from any
 * other state.
 */
#include "game/enemies/core/enemy_state_handler.h"

#include "game/enemies/core/enemy_states.h"

namespace zarv {

namespace {

std::string StateName(EnemyState state) {
    return fmt::format("State_{}", state);
}

std::string TriggerName(EnemyState state) {
    return fmt::format("State_Trigger_{}", state);
}

}  // namespace

BaseEnemyStateHandler::BaseEnemyStateHandler(EnemyLocalData& data) : _localData(data) {
    _localData.state.OnValueChange.Add(this, &BaseEnemyStateHandler::StateOnValueChange);
}

void BaseEnemyStateHandler::Dispose() {
    // Comes before the exit, so that a request made while leaving cannot start another state.
    _localData.state.OnValueChange.RemoveAll(this);
    stateMachine.OnExit();
}

void BaseEnemyStateHandler::AddState(EnemyState name, std::unique_ptr<MachineState> state) {
    stateMachine.AddState(StateName(name), std::move(state));
    stateMachine.AddTriggerTransitionFromAny(TriggerName(name), StateName(name));
}

void BaseEnemyStateHandler::StateOnValueChange() {
    // A request made before the start or after death is not replayed later; the value merely stays
    // in the record.
    if (!stateMachine.ActiveState() || !_localData.isAlive) return;
    const EnemyState requested = _localData.CurrentState();
    stateMachine.Trigger(TriggerName(requested));
    // Written after the trigger, so that the states can still read which one came before.
    _localData.lastState = requested;
}

EnemyStateHandler::EnemyStateHandler(EnemyLocalData& data) : BaseEnemyStateHandler(data) {
    CreateStates<EnemyIdleState, EnemyDeadState, EnemyFreezeState, EnemyEatState>();
}

void EnemyStateHandler::Initialise() {
    if (!stateMachine.ActiveState()) stateMachine.Init();
}

}  // namespace zarv
