/*
 * Registers the teleport feature's concrete components in one call: the building, its doorway
 * trigger, the travelling creature and the activator that raises buildings.
 */
#include "game/mainquest/teleport/components.h"

#include "engine/scene/registry.h"
#include "game/mainquest/teleport/building_teleporter.h"
#include "game/mainquest/teleport/player_teleportable_unit.h"
#include "game/mainquest/teleport/teleport_building_activator.h"

namespace zarv {

void RegisterTeleport(Registry& registry) {
    registry.Add<BuildingTeleporter, BuildingTeleporterTrigger, PlayerTeleportableUnit, TeleportBuildingActivator>();
}

}  // namespace zarv
