#include "game/companions/components.h"

#include "engine/scene/registry.h"
#include "game/companions/bots/bot_agent.h"
#include "game/companions/bots/bot_controller.h"
#include "game/companions/bots/bot_manager.h"
#include "game/companions/bots/bot_shop_base.h"
#include "game/companions/bots/bot_ui.h"
#include "game/companions/bots/capacity_system.h"
#include "game/companions/bots/ui_bot_upgrade.h"

namespace zarv {

void RegisterCompanions(Registry& registry) {
    registry.Add<BotManager, BotShopBase, BotShopHUD, BotShopCanvasWorld, BotShopCanvasScreen, BotShopInteraction>();
    registry.Add<UIBotUpgrade, BotController, BotAgent, BotEnemyCatchRadius, BotUI, WorldGrid>();
    registry.Add<SellCapacity, BotDropController>();
}

}  // namespace zarv
