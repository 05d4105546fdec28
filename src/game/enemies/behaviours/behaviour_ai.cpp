/*
 * Flattens the vector from agent to player, so a height difference adds nothing to
 * GetPlayerDistance.
 */
#include "game/enemies/behaviours/behaviour_ai.h"

#include "game/player/controller/player_controller.h"

namespace zarv {

Vec3 AgentBehaviourAI::GetPlayerDirection() const {
    return Flat(PlayerController::GetPlayerPosition() - agent->GetAgentPosition());
}

}  // namespace zarv
