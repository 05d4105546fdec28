/*
 * Registers the fire zone's components in four groups: the quest manager with the seismograph and
 * its drone, the seismograph's canvases, the portal with its parts, and the quest graphic with its
 * parts. A component type added to one of these sites belongs in that site's group.
 */
#include "game/mainquest/firezone/components.h"

#include "engine/scene/registry.h"
#include "game/mainquest/firezone/fire_zone_quest_manager.h"
#include "game/mainquest/firezone/main_quest_portal.h"
#include "game/mainquest/firezone/main_quest_seismograph.h"
#include "game/mainquest/firezone/seismograph_drone.h"

namespace zarv {

void RegisterFireZone(Registry& registry) {
    registry.Add<FireZoneQuestManager, MainQuestSeismograph, SeismographGraphic, SeismographHUD, SeismographCamera,
                 SeismographInteraction, SeismographDrone>();
    registry.Add<SeismographCanvasWorld, SeismographCanvasSpace, SeismographCanvasSpaceInfo>();
    registry
        .Add<MainQuestPortal, PortalHUD, PortalCanvasWorld, PortalCanvasSpacedInfo, PortalCamera, PortalInteraction>();
    registry.Add<MainQuestGraphic, QuestGraphicHUD, QuestGraphicCanvasWorld, QuestGraphicInteraction>();
}

}  // namespace zarv
