/*
 * Fills one registry with the game's component types by passing it to the register function of
 * each area in turn, then adds the root's own types itself.
 */
#include "game/root/components.h"

#include "engine/scene/registry.h"
#include "game/ads/components.h"
#include "game/app/components.h"
#include "game/bosshunt/components.h"
#include "game/buildings/components.h"
#include "game/companions/components.h"
#include "game/composite/components.h"
#include "game/economy/components.h"
#include "game/enemies/components.h"
#include "game/framework/components.h"
#include "game/hud/components.h"
#include "game/mainquest/components.h"
#include "game/persistence/components.h"
#include "game/player/components.h"
#include "game/progression/components.h"
#include "game/puzzles/components.h"
#include "game/rewards/components.h"
#include "game/root/debug/cheat_system.h"
#include "game/root/game_lifetime_scope.h"
#include "game/shop/components.h"
#include "game/social/components.h"
#include "game/vocabulary/components.h"

namespace zarv {

// The areas share nothing here but the registry. A new area's types are not added by this function
// until its own call is listed, while a new type in a listed area belongs in that area's function.
void RegisterGame(Registry& registry) {
    RegisterVocabulary(registry);
    RegisterFramework(registry);
    RegisterPersistence(registry);
    RegisterApp(registry);
    RegisterComposite(registry);
    RegisterEconomy(registry);
    RegisterPlayer(registry);
    RegisterEnemies(registry);
    RegisterBuildings(registry);
    RegisterMainQuest(registry);
    RegisterBossHunt(registry);
    RegisterProgression(registry);
    RegisterHud(registry);
    RegisterCompanions(registry);
    RegisterPuzzles(registry);
    RegisterShop(registry);
    RegisterRewards(registry);
    RegisterAds(registry);
    RegisterSocial(registry);
    // The scope and the debug types below sit directly under the root, which has no separate
    // register function, so they are named here one by one.
    registry.Add<GameLifetimeScope>();
    registry.Add<CheatSystem, CheatCurrencyButton, CheatGameSpeedButton, CheatHideMenu, KillRespawnButton, GridDebug>();
}

}  // namespace zarv
