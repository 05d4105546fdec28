#include "game/hud/components.h"

#include "engine/scene/registry.h"
#include "game/hud/feedback/joystick_system.h"
#include "game/player/camera/cam_system.h"

namespace zarv {

void RegisterHud(Registry& registry) {
    registry.Add<JoystickSystem, JoystickProps>();
}

}  // namespace zarv
