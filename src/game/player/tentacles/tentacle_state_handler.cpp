/*
 * Builds a tentacle's state machine and drives it from the state value in the shared data. The
 * constructor subscribes to that value and lays out the states and transitions; from then on a
 * change is turned into a trigger name and fired. `Dispose` ends the subscription and has to run
 * before the handler goes away.
 */
#include "game/player/tentacles/tentacle_state_handler.h"

#include "engine/core/errors.h"
#include "game/player/tentacles/tentacle_states.h"

namespace zarv {

namespace {

constexpr std::string_view kIdle = "State_Idle";
constexpr std::string_view kChase = "State_Chase";
constexpr std::string_view kAttack = "State_Attack";
constexpr std::string_view kEat = "State_Eat";
constexpr std::string_view kCarry = "State_Carry";

std::string_view TriggerOf(TentacleState state) {
    switch (state) {
        case TentacleState::Idle: return "State_Trigger_Idle";
        case TentacleState::Chase: return "State_Trigger_Chase";
        case TentacleState::Attack: return "State_Trigger_Attack";
        case TentacleState::Eat: return "State_Trigger_Eat";
        case TentacleState::Carry: return "State_Trigger_Carry";
        // `Null` ends up here, so callers must filter it out first.
        default: throw OutOfRangeError(fmt::format("the tentacle state {} has no trigger", state));
    }
}

}  // namespace

TentacleStateHandler::TentacleStateHandler(TentacleLocalData& data) : data(data) {
    data.currentState.OnValueChange.Add(this, &TentacleStateHandler::StateOnValueChange);
    CreateStates();
}

void TentacleStateHandler::Dispose() {
    data.currentState.OnValueChange.Remove(this, &TentacleStateHandler::StateOnValueChange);
}

void TentacleStateHandler::CreateStates() {
    machine.AddState<TentacleIdleState>(kIdle, data);
    machine.AddState<TentacleChaseState>(kChase, data);
    machine.AddState<TentacleAttackState>(kAttack, data);
    machine.AddState<TentacleEatState>(kEat, data);
    machine.AddState<TentacleCarryState>(kCarry);
    machine.SetStartState(kIdle);

    // A chase leads to eating only through an attack: with `Eat` set during a chase, the value
    // changes but the machine stays in the chase state. Carrying starts only from idle.
    machine.AddTriggerTransition(TriggerOf(TentacleState::Chase), kIdle, kChase);
    machine.AddTriggerTransition(TriggerOf(TentacleState::Chase), kAttack, kChase);
    machine.AddTriggerTransition(TriggerOf(TentacleState::Attack), kChase, kAttack);
    machine.AddTriggerTransition(TriggerOf(TentacleState::Eat), kAttack, kEat);
    machine.AddTriggerTransition(TriggerOf(TentacleState::Carry), kIdle, kCarry);
    // Eating and carrying have no other way out.
    machine.AddTriggerTransitionFromAny(TriggerOf(TentacleState::Idle), kIdle);
}

void TentacleStateHandler::StateOnValueChange() {
    if (data.State() != TentacleState::Null) machine.Trigger(TriggerOf(data.State()));
}

}  // namespace zarv
