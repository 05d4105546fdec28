/*
 * Registers the main quest's components with the scene registry. Three player nodes go in
 * directly, and each quest area then adds its own types through its own function, so a change
 * inside one area stays in that area's registration. A new area needs its call added here.
 */
#include "game/mainquest/components.h"

#include "engine/scene/registry.h"
#include "game/composite/register_nodes.h"
#include "game/mainquest/chutulu/components.h"
#include "game/mainquest/elevator/components.h"
#include "game/mainquest/firezone/components.h"
#include "game/mainquest/nodes/player_nodes.h"
#include "game/mainquest/quests/components.h"
#include "game/mainquest/rizid/components.h"
#include "game/mainquest/rocket/components.h"
#include "game/mainquest/statuegate/components.h"
#include "game/mainquest/teleport/components.h"

namespace zarv {

void RegisterMainQuest(Registry& registry) {
    RegisterNodes<ResetFinger, WarpPlayerLevel1SpawnPosition, WaitUntilPlayerInControl>(registry);
    RegisterStatueGate(registry);
    RegisterQuests(registry);
    RegisterRocket(registry);
    RegisterElevator(registry);
    RegisterTeleport(registry);
    RegisterFireZone(registry);
    RegisterChutulu(registry);
    RegisterRizid(registry);
}

}  // namespace zarv
