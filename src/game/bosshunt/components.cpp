/*
 * Hands the boss hunt's component types to the registry in two calls: first the building's parts,
 * then its HUD, canvases, layouts and upgrade rows.
 */
#include "game/bosshunt/components.h"

#include "engine/scene/registry.h"
#include "game/bosshunt/boss_hunt_screens.h"

namespace zarv {

void RegisterBossHunt(Registry& registry) {
    registry.Add<BossHuntController, BossHuntDataHandler, BossHuntGraphic, BossHuntInteraction, BossHuntSpawner>();
    registry.Add<BossHuntHUD, BossHuntCanvasWorld, BossHuntCanvasSpace, BossHuntUICurrencyLayout, BossHuntUIInfoLayout,
                 BossHuntUIUpgradeLayout, BossHuntUIUpgradeElement>();
}

}  // namespace zarv
