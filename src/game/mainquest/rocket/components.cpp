/*
 * Registers the components of the rocket quest in four groups: the control panel's logic, its view
 * parts, its canvases, and the rocket itself with its module. The types are passed as template
 * arguments, which is why their headers are included here.
 */
#include "game/mainquest/rocket/components.h"

#include "engine/scene/registry.h"
#include "game/mainquest/rocket/control_panel_check_completed_correctly.h"
#include "game/mainquest/rocket/control_panel_controller.h"
#include "game/mainquest/rocket/control_panel_graphic.h"
#include "game/mainquest/rocket/control_panel_hud.h"
#include "game/mainquest/rocket/rocket_controller.h"
#include "game/mainquest/rocket/rocket_graphic.h"
#include "game/mainquest/rocket/rocket_hud.h"
#include "game/mainquest/rocket/rocket_module.h"

namespace zarv {

void RegisterRocket(Registry& registry) {
    registry.Add<ControlPanelController, ControlPanelHandler, ControlPanelCheckCompletedCorrectly>();
    registry.Add<ControlPanelGraphic, ControlPanelCamera, ControlPanelHUD>();
    registry.Add<ControlPanelCanvasWorld, ControlPanelCanvasSpace, ControlPanelCanvasSpaceMessage>();
    registry.Add<RocketController, RocketGraphic, RocketCamera, RocketHUD, RocketCanvasWorld, RocketModule>();
}

}  // namespace zarv
