/*
 * Adds the component types of the Chutulu site, its canvases and its statue to the given registry;
 * ChutuluWaitForHeatLesson goes through RegisterNodes instead, since it is a CompositeObject that
 * runs as a step of a sequence.
 */
#include "game/mainquest/chutulu/components.h"

#include "engine/scene/registry.h"
#include "game/composite/register_nodes.h"
#include "game/mainquest/chutulu/chutulu_quest_manager.h"
#include "game/mainquest/chutulu/chutulu_statue.h"
#include "game/mainquest/chutulu/main_quest_chutulu.h"

namespace zarv {

void RegisterChutulu(Registry& registry) {
    registry.Add<ChutuluQuestManager, MainQuestChutulu, ChutuluGraphic, ChutuluHUD, ChutuluCamera, ChutuluInteraction,
                 ChutuluStone>();
    registry.Add<ChutuluCanvasWorld, ChutuluCanvasSpace, ChutuluCanvasSpaceInfo>();
    registry.Add<ChutuluStatueStoneHandler, ChutuluStatueStoneItem, DivoziChutuluStatue, ChutuluStatueVisibility>();
    RegisterNodes<ChutuluWaitForHeatLesson>(registry);
}

}  // namespace zarv
