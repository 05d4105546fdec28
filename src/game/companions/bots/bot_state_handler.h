#pragma once

#include "engine/statemachine/hierarchical_state_machine.h"
#include "game/companions/bots/bot_local_data.h"

namespace zarv {

class BotDropController;
class EnergyCargoCapacity;

/// Runs a bot's six states. Anything changes the bot's state by setting its observed `State`; the machine follows at
/// once, and a state's entry may set it again.
class BotStateHandler : public Tracked {
public:
    BotStateHandler(BotLocalData& data, BotDropController& dropController, Ref<EnergyCargoCapacity> energy);

    /// Enters `None` and then goes idle.
    void Init();
    void Tick();
    bool IsInitialized() const { return _initialized; }

private:
    void OnStateChanged();

    HierarchicalStateMachine _stateMachine;
    BotLocalData& _botLocalData;
    bool _initialized = false;
};

}  // namespace zarv
