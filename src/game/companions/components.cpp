/*
 * Enters the companion, building and bot component classes in the registry that the caller passes
 * in. The classes are given as template arguments, so a class that is renamed or removed breaks
 * the build here.
 */
#include "game/companions/components.h"

#include "engine/scene/registry.h"
#include "game/companions/bots/bot_agent.h"
#include "game/companions/bots/bot_controller.h"
#include "game/companions/bots/bot_manager.h"
#include "game/companions/bots/bot_shop_base.h"
#include "game/companions/bots/bot_ui.h"
#include "game/companions/bots/capacity_system.h"
#include "game/companions/bots/ui_bot_upgrade.h"
#include "game/companions/building/rizid_building_screens.h"
#include "game/companions/companion/companion_manager.h"
#include "game/companions/companion/rizid_companion.h"
#include "game/companions/companion/rizid_skills.h"
#include "game/companions/companion/ui_rizid_summon_button.h"

namespace zarv {

// A component added to these lists needs its header among the includes above, because this header
// only forward-declares Registry and brings in no component.
void RegisterCompanions(Registry& registry) {
    using namespace CompanionSystem;
    // Rizid himself comes first, then his attacks and his HUD classes; the using directive lets
    // CompanionSystem names stand unqualified.
    registry.Add<CompanionManager, RizidCompanion, RizidBasePoint>();
    registry.Add<RizidBiteAttack, RizidEarthquakeAttack, RizidSharkWaveAttack>();
    registry.Add<UIRizidSummonButton, UIRizidSkillElement, UIRizidHintHandler>();

    registry.Add<RizidBuildingController, RizidBuildingDataHandler, RizidBuildingGraphic, RizidBuildingInteraction>();
    registry.Add<RizidBuildingHUD, RizidBuildingCanvasWorld, RizidBuildingCanvasSpace, RizidBuildingUICurrencyLayout>();
    registry.Add<RizidBuildingUIUpgradeLayout, RizidBuildingUIUpgradeElement, RizidBuildingUITimer>();

    registry.Add<BotManager, BotShopBase, BotShopHUD, BotShopCanvasWorld, BotShopCanvasScreen, BotShopInteraction>();
    registry.Add<UIBotUpgrade, BotController, BotAgent, BotEnemyCatchRadius, BotUI, WorldGrid>();
    registry.Add<SellCapacity, BotDropController>();
}

}  // namespace zarv
