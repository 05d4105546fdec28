/*
 * Registers the components of Rizid's site, both its behaviours in the world and the parts of its
 * HUD, with the registry that is passed in.
 */
#include "game/mainquest/rizid/components.h"

#include "engine/scene/registry.h"
#include "game/mainquest/rizid/rizid_controller.h"
#include "game/mainquest/rizid/rizid_graphic.h"
#include "game/mainquest/rizid/rizid_hud.h"

namespace zarv {

void RegisterRizid(Registry& registry) {
    registry
        .Add<RizidController, RizidGraphic, RizidStatueGraphic, RizidAnimator, RizidStatue, RizidSummonButtonHandler>();
    registry.Add<RizidHUD, RizidCanvasWorld, RizidCanvasSpace, RizidStatueUI>();
}

}  // namespace zarv
