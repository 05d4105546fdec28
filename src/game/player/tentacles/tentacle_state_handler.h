#pragma once

#include "engine/statemachine/hierarchical_state_machine.h"
#include "game/player/tentacles/tentacle_local_data.h"

namespace zarv {

/// Turns each change of a tentacle's state value into a trigger of its state machine. A value without a transition
/// from the active state leaves the machine where it is.
class TentacleStateHandler : public Tracked {
public:
    explicit TentacleStateHandler(TentacleLocalData& data);

    void Initialise() { machine.Init(); }
    void Tick() { machine.OnLogic(); }
    void Dispose();

private:
    void CreateStates();
    void StateOnValueChange();

    TentacleLocalData& data;
    HierarchicalStateMachine machine;
};

}  // namespace zarv
