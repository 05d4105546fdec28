#include "game/buildings/components.h"

#include "engine/scene/registry.h"
#include "game/buildings/frame/base_camera.h"
#include "game/buildings/frame/base_graphic.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/buildings/frame/interactable_canvas.h"

namespace zarv {

void RegisterBuildings(Registry& registry) {
    registry.Add<InteractableBase, BaseGraphic, BaseInteraction, BaseCamera>();
    registry.Add<InteractableCanvasWorld, InteractableCanvasSpace>();
}

}  // namespace zarv
