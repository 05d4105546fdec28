/*
 * Hands the component types of the buildings to the registry, grouped by area: the common frame,
 * gates, farms, energy, farm factories, converters, exchangers, the world around them and the
 * black market. `RegisterBuildings` keeps no state of its own and only passes types as template
 * arguments, so each name must match its declaration to the letter.
 */
#include "game/buildings/components.h"

#include "engine/scene/registry.h"
#include "game/buildings/bases/purchase_base_controller.h"
#include "game/buildings/converter/converter.h"
#include "game/buildings/converter/converter_spawner.h"
#include "game/buildings/converter/converter_stat_mapping.h"
#include "game/buildings/converter/panels/converter_hud.h"
#include "game/buildings/energy/energy_system_drop.h"
#include "game/buildings/energy/energy_ui.h"
#include "game/buildings/exchanger/exchanger.h"
#include "game/buildings/farm/farm_collection.h"
#include "game/buildings/farm/farm_graphic.h"
#include "game/buildings/farm/panels/farm_hud.h"
#include "game/buildings/farmfactory/panels/farm_building.h"
#include "game/buildings/frame/base_camera.h"
#include "game/buildings/frame/base_graphic.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/buildings/frame/interactable_canvas.h"
#include "game/buildings/gates/cam_gate_follower.h"
#include "game/buildings/gates/gate_manager.h"
#include "game/buildings/gates/gate_show.h"
#include "game/buildings/gates/purchase_gate_controller.h"
#include "game/buildings/gates/timer_gate_controller.h"
#include "game/buildings/market/black_market_building.h"
#include "game/buildings/world/environment_remote_controller.h"
#include "game/buildings/world/level_color_system.h"
#include "game/buildings/world/manual_nav_mesh_baker.h"

namespace zarv {

void RegisterBuildings(Registry& registry) {
    // The common frame that other entries derive from: `ConverterController` is an
    // `InteractableBase`, `ConverterGraphic` a `BaseGraphic` and `ConverterInteraction` a
    // `BaseInteraction`.
    registry.Add<InteractableBase, BaseGraphic, BaseInteraction, BaseCamera>();
    registry.Add<InteractableCanvasWorld, InteractableCanvasSpace>();

    registry.Add<GateManager, GateController, GateNotification, GateShow, CamGateFollower>();
    // `PurchaseBaseController` is listed with the gates although it lives in the bases folder. Its
    // parent `PriceOffer` is not listed in this function.
    registry.Add<PurchaseGateController, TimerGate, TimerGateController, PurchaseBaseController>();

    registry.Add<FarmManager, FarmCollection, FarmController, FarmGraphic>();
    registry.Add<FarmIncomeCalculator, FarmIncomeActivationArea, FarmUIUpgradeHelper>();
    registry.Add<FarmHUD, FarmCanvasWorld, FarmCanvasSpace, FarmCanvasHintSpace>();
    registry.Add<FarmUILevel, FarmUICollect, FarmUIUpgrade>();

    registry.Add<Generator, EnergyCargoCapacity, EnergyCargoCapacityIntractable>();
    registry.Add<PlayerEnergySystemDrop, BotEnergySystemDrop>();
    registry.Add<EnergyCargoCapacityUIConstruct, EnergyCargoCapacityVisibilityUI, EnergyCargoCapacityAmountUI>();
    registry.Add<EnergyCargoGeneratorTimerUI, EnergyCellCargoCapacityProgressUI, EnergyCargoInfoVisibilityButtonUI>();
    registry.Add<EnergyCargoCapacityOutOfText, EnergyInfoPanelBotVisibility, StaticEnergyInfoPanelOpener>();
    registry.Add<EnergyCargoInfoUI, EnergySystemTutorial>();
    registry
        .Add<EnergyCargoShopSenderButtonUI, EnergyCargoCapacityTransferorUI, EnergyCargoCapacityTransferorInfoItem>();

    registry.Add<BottleFarmFactory, EnergyFarmFactory, ShellFarmFactory, PearlFarmFactory, DefaultFarmCurrency>();
    registry.Add<FarmBuilding, FarmBuildingLevelableGraphic, UIFarmBuildingLevelLayout, UIFarmBuildingCurrencyLayout>();
    registry
        .Add<UIFarmBuildingCurrencyAmountsLayout, UIFarmCurrency, UIFarmCurrencyCollectButton, UIFarmCurrencyProduct>();
    registry.Add<UIFarmCurrencyProductTimer>();

    // `ConverterEvents` is a component of its own because the controller can look it up on its
    // object when no reference was set. `ConverterLocalData` and `ConverterHandlerData` are
    // absent: they are plain members inside the controller, not behaviours.
    registry.Add<ConverterController, ConverterEvents, ConverterGraphic, ConverterInteraction, ConverterSpawner>();
    registry.Add<ConverterHUD, ConverterCanvasWorld, ConverterCanvasSpace, ConverterCanvasSpaceWarning>();
    registry.Add<ConverterUIConvertLayout, ConverterUILevelUpLayout, ConverterUICurrencyLayout>();
    // `CovnerterRAnalytics` is spelled as the type is named, so a rename has to reach this list
    // too.
    registry.Add<ConverterUIUpgradeLayout, ConverterUIUpgradeElement, ConverterStatMapping, CovnerterRAnalytics>();

    registry.Add<ExchangerBase, ExchangerHUD, ExchangerCanvasWorld, ExchangerCanvasSpace, UIExchanger>();

    registry.Add<EnvironmentRemoteController, ManualNavMeshBaker, LevelColorSystem>();
    registry.Add<BlackMarketController, BlackMarketGraphic, BlackMarketInteraction, BMarketUpgradePanelRAnalytics>();
}

}  // namespace zarv
