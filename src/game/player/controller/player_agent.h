#pragma once

#include "engine/navigation/navigation_agent.h"
#include "game/framework/r_behaviour.h"
#include "game/player/controller/player_local_data.h"
#include "game/player/controller/steering.h"

namespace zarv {

/// Turns the joystick into the velocity and the heading of the creature's navigation agent.
class PlayerAgent : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("agent", agent); }

    void Initialise(ISteering& steering, PlayerLocalData& data);
    void Move();
    /// Rides and teleports switch the agent off while they carry the creature.
    void SetAgentEnabled(bool enabled) { agent->SetEnabled(enabled); }

private:
    Ref<NavigationAgent> agent;
    Ref<ISteering> joystickSystem;
    Ref<PlayerLocalData> localData;
};

}  // namespace zarv
