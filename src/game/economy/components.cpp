#include "game/economy/components.h"

#include "engine/scene/registry.h"
#include "game/composite/register_nodes.h"
#include "game/economy/configs_container.h"
#include "game/economy/currency_ui/ui_currency_body.h"
#include "game/economy/currency_ui/ui_currency_element.h"
#include "game/economy/drops/currency_component_handler.h"
#include "game/economy/drops/drop_controller.h"
#include "game/economy/drops/drop_manager.h"
#include "game/economy/effects/text_manager.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/market/black_market_manager.h"
#include "game/economy/nodes/level_waits.h"
#include "game/economy/nodes/play_particle.h"
#include "game/economy/stats/event_stat_mapping.h"
#include "game/economy/stats/stat_baseline.h"
#include "game/economy/stats/stat_manager_viewer.h"
#include "game/economy/stats/upgrade_stat_mapping.h"
#include "game/economy/upgrades/upgrade_r_analytics.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

void RegisterEconomy(Registry& registry) {
    registry.Add<ConfigsContainer, EconomyManager, CurrencyManager, ExperienceManager>();
    registry.Add<UpgradeManager, UpgradeRAnalytics>();
    registry.Add<StatBaseline, UpgradeStatMapping, EventStatMapping, StatManagerViewer>();
    registry.Add<TextManager, VFXManager, DropManager, DropController>();
    registry.Add<CurrencyComponentHandler, CurrencyTweens, CurrencyEffects>();

    registry.Add<UICurrency, UICurrencyBody, UICurrencyElement, UICurrencyElementSprite>();
    registry.Add<BlackMarketManager>();

    RegisterNodes<PlayParticle>(registry);
    RegisterNodes<WaitPlayerLevel, WaitPlayerPuzzleLevel, WaitUntilLevelUpHUDClosed, WaitUntilPuzzleLevelUpHUDClosed>(
        registry, "targetLevel");
}

}  // namespace zarv
