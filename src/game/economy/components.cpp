/*
 * Hands the economy's component and node types to the engine's registry in a single function.
 * Callers see only a header that forward-declares Registry, so the long list of includes stays
 * here and a change in one of them does not recompile the callers. Plain components go through Add
 * in batches grouped by area, and composite nodes go through RegisterNodes.
 */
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
#include "game/economy/market/b_market_button_movement.h"
#include "game/economy/market/b_market_decorations.h"
#include "game/economy/market/b_market_upgrade_r_analytics.h"
#include "game/economy/market/b_market_views.h"
#include "game/economy/market/black_market_manager.h"
#include "game/economy/market/card_locks.h"
#include "game/economy/market/market_buttons.h"
#include "game/economy/nodes/level_waits.h"
#include "game/economy/nodes/play_particle.h"
#include "game/economy/panel/views/upgrade_currency_shop_sender.h"
#include "game/economy/stat_menu/player_stat_info_layout.h"
#include "game/economy/stat_menu/stat_info_panel_controller.h"
#include "game/economy/stats/event_stat_mapping.h"
#include "game/economy/stats/stat_baseline.h"
#include "game/economy/stats/stat_manager_viewer.h"
#include "game/economy/stats/upgrade_stat_mapping.h"
#include "game/economy/temperature/cooler_manager.h"
#include "game/economy/temperature/cooler_player_trigger.h"
#include "game/economy/temperature/temperature_manager.h"
#include "game/economy/upgrades/upgrade_r_analytics.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

void RegisterEconomy(Registry& registry) {
    registry.Add<ConfigsContainer, EconomyManager, CurrencyManager, ExperienceManager>();
    // Some types named in these batches, UpgradeManager among them, have no header of their own
    // name in the list above and arrive through another include. An include that looks unused may
    // therefore be the one that declares them.
    registry.Add<UpgradeManager, UpgradeRAnalytics>();
    registry.Add<StatBaseline, UpgradeStatMapping, EventStatMapping, StatManagerViewer>();
    registry.Add<TextManager, VFXManager, DropManager, DropController>();
    registry.Add<CurrencyComponentHandler, CurrencyTweens, CurrencyEffects>();

    registry.Add<UICurrency, UICurrencyBody, UICurrencyElement, UICurrencyElementSprite>();
    registry.Add<StatInfoMenu, StatInfoMenuOpener, StatInfoMenuCloser, StatInfoPanelController>();
    registry.Add<PlayerStatInfoLayout, StatInfoElement>();

    // A new type needs its declaration visible here as well as its name in a batch, since it is
    // passed as a template argument.
    registry.Add<BlackMarketManager, BMarketUpgradeCore, BMarketUpgradeStatMapping, BMarketLevelUpStatBonus>();
    registry.Add<BMarketUpgradeRAnalytics, MarketLevelCondition, UpgradeLevelCondition>();
    registry.Add<BMarketUpgradeUI, BMarketHeaderUI, BMarketUpgradeLevelUpUI, BMarketUpgradeLevelUpButton>();
    registry.Add<BMarketUpgradeUIItem, BMarketUpgradeUIItemUpgButton, BMarketUpgradeUIItemLock, UpgradeUIItemCost>();
    registry.Add<BMarketUpgradeCurrencyUI, BMarketUpgradeCurrencyUIItem, UpgradeCurrencyShopSender>();
    registry.Add<BMarketProgressUI, BMarketLevelUpStatBonusUI, BMarketUpgradeAnimation, BMarketButtonMovement>();
    registry.Add<BlackMarketCheatButton, HydraMarketButtonController>();

    registry.Add<TemperatureManager, TemperatureLevel, TemperaturePoint, TemperatureUI, TemperatureTutorial>();
    registry.Add<TemperatureTutorialUIElements, CoolerManager, CoolerPlayerTrigger, CoolerDetector>();

    // Kept apart from the next call because that call's trailing argument is given for its whole
    // list, and PlayParticle is registered without it.
    RegisterNodes<PlayParticle>(registry);
    // The four waits share one call, so "targetLevel" is written once for all of them.
    RegisterNodes<WaitPlayerLevel, WaitPlayerPuzzleLevel, WaitUntilLevelUpHUDClosed, WaitUntilPuzzleLevelUpHUDClosed>(
        registry, "targetLevel");
}

}  // namespace zarv
