/*
 * Follows the agent on each physics step, moving first so that the volumes wake where it stands.
 */
#include "game/player/interaction/player_senses.h"

#include "game/framework/project_properties.h"

namespace zarv {

void PlayerSenses::OnFixedUpdate() {
    GetTransform().SetPosition(agent->Position());
    if (!volumes->ActiveSelf() && GlobalProjectProperties::PlayerReadyAndInPosition()) volumes->SetActive(true);
}

}  // namespace zarv
