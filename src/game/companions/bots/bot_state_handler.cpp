/*
 * Drives one bot's state machine from its observed State. The constructor subscribes and registers
 * the states, Init enters the first one, and each later change of State becomes a transition
 * request by name. Tick does nothing until Init has run.
 */
#include "game/companions/bots/bot_state_handler.h"

#include "game/companions/bots/bot_states.h"

namespace zarv {

BotStateHandler::BotStateHandler(BotLocalData& data, BotDropController& dropController, Ref<EnergyCargoCapacity> energy)
    : _botLocalData(data) {
    data.State.OnValueChange.Add(this, &BotStateHandler::OnStateChanged);
    _stateMachine.AddState<BotNoneState>(EnumName(BotState::None));
    _stateMachine.AddState<BotIdleState>(EnumName(BotState::Idle), data);
    _stateMachine.AddState<BotWaitForEnergyState>(EnumName(BotState::WaitForEnergyState), data, energy);
    _stateMachine.AddState<BotMovingToBaseState>(EnumName(BotState::MovingToBase), data, dropController, energy);
    _stateMachine.AddState<BotMovingToObjectiveState>(EnumName(BotState::MovingToObjective), data);
    _stateMachine.AddState<BotExecutingState>(EnumName(BotState::Executing), data);
}

void BotStateHandler::Init() {
    _stateMachine.SetStartState(EnumName(BotState::None));
    _stateMachine.Init();
    _botLocalData.State.SetValue(BotState::Idle);
    _initialized = true;
}

void BotStateHandler::Tick() {
    if (_initialized) _stateMachine.OnLogic();
}

void BotStateHandler::OnStateChanged() {
    const BotState next = _botLocalData.State.Value();
    if (next == _botLocalData.currentState) return;
    // Recorded before the request, because the entered state may set State again and come back
    // into this method; written afterwards, it would overwrite the newer state.
    _botLocalData.currentState = next;
    _stateMachine.RequestStateChange(EnumName(next));
}

}  // namespace zarv
