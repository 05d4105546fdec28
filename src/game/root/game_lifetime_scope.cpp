/*
 * Declares what the game scene's container can hand out, then ties the ad layer, the publisher's
 * adapters and the offer reminder to the code that serves them. Message brokers and plain services
 * are registered first, then the entry point, then the long list of scene components. Position in
 * that list matters, because injection follows it and a component may lean on the static state of
 * those before it. A new component therefore goes below everything it uses and above everything
 * that uses it.
 */
#include "game/root/game_lifetime_scope.h"
#include "game/shop/purchase/subscription_system.h"
#include "game/shop/store/iap_shop_manager.h"
#include "game/shop/store/offer_manager.h"
#include "game/shop/store/shop_buttons.h"
#include "game/shop/store/shop_controller.h"

#include "engine/injection/container_builder.h"
#include "game/ads/quillmor_ads_manager.h"
#include "game/ads/vn_advertisement_manager.h"
#include "game/app/ads/rewarded_video_events.h"
#include "game/app/ads/vantor_quillmor_manager.h"
#include "game/app/levels/level_system.h"
#include "game/app/popups/global_info.h"
#include "game/app/queue/queue_task_service.h"
#include "game/app/remote/remote_manager.h"
#include "game/app/services/expire_service.h"
#include "game/app/startup/game_initializer.h"
#include "game/app/startup/game_injector.h"
#include "game/app/state/game_system.h"
#include "game/app/state/player_state_broker.h"
#include "game/app/state/quillmor_manager.h"
#include "game/app/state/r_input_handler_system.h"
#include "game/app/state/ui_system.h"
#include "game/app/widgets/collection_updater.h"
#include "game/app/zones/zone_manager.h"
#include "game/buildings/converter/converter_stat_mapping.h"
#include "game/buildings/energy/energy_cargo_capacity.h"
#include "game/buildings/farm/farm_collection.h"
#include "game/buildings/gates/gate_manager.h"
#include "game/buildings/world/level_color_system.h"
#include "game/economy/configs_container.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/market/black_market_manager.h"
#include "game/economy/stats/event_stat_mapping.h"
#include "game/economy/stats/stat_baseline.h"
#include "game/economy/stats/upgrade_stat_mapping.h"
#include "game/economy/temperature/temperature_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/enemies/core/enemy_collection.h"
#include "game/enemies/pooling/pool_factory.h"
#include "game/enemies/spawning/spawner_saver.h"
#include "game/hud/feedback/joystick_system.h"
#include "game/hud/views/view_system.h"
#include "game/mainquest/chutulu/chutulu_quest_manager.h"
#include "game/mainquest/firezone/fire_zone_quest_manager.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/persistence/prefs/local_prefs_repository.h"
#include "game/persistence/storage/r_data_inject_handler.h"
#include "game/player/camera/cam_system.h"
#include "game/player/controller/player_position_controller.h"
#include "game/player/interaction/tentacle_type_radius.h"
#include "game/player/stomach/capacity_manager.h"
#include "game/progression/guidance/two_point_line_drawer.h"
#include "game/progression/indicators/indicator_manager.h"
#include "game/progression/indicators/quest_indicator_extensions.h"
#include "game/progression/liveevents/runtime_event_system.h"
#include "game/progression/quest_areas/quest_area_collection.h"
#include "game/progression/tutorial/tutorial_manager.h"
#include "game/rewards/energy/energy_cargo_capacity_ad_reward.h"
#include "game/rewards/pass/rw_pass_services.h"
#include "game/rewards/prize/rewarded_prize_system.h"
#include "game/rewards/watchtv/rw_offer.h"
// The reminder of the next timed offer asks the deals.
#include "game/hud/notifications/offline_notifications.h"
#include "game/shop/deals/offer_deal_manager.h"

namespace zarv {

namespace {

// Both state brokers are singletons, so whoever publishes a state and whoever listens share one
// object. They are registered under their interfaces.
void RegisterBrokers(ContainerBuilder& builder) {
    builder.RegisterMessageBroker<GameState>();
    builder.RegisterMessageBroker<PlayerState>();
    builder.Register<GameStateBroker>(Lifetime::Singleton).As<IGameStateBroker>();
    builder.Register<PlayerStateBroker>(Lifetime::Singleton).As<IPlayerStateBroker>();
}

void RegisterServices(ContainerBuilder& builder) {
    // Hands out a collection that already exists, so the container and the static accessor share
    // the same one.
    builder.RegisterInstance(EnemyExtensions::GetEnemyCollection().Shared());
    builder.Register<LocalPrefsRepository>(Lifetime::Singleton).As<IRepository>();
    RDataInjectHandler::RegisterAllRData(builder);
    // Transient gives each request a fresh initializer, unlike the singletons here, which keep one
    // object for the container's life.
    builder.Register<RDataInitializer>(Lifetime::Transient);
    builder.Register<SpawnerDataInitializer>(Lifetime::Transient);
    builder.Register<QuestIndicatorExtensions>(Lifetime::Scoped);
    builder.Register<ExpireService>(Lifetime::Singleton).As<IExpireService>();
}

/// The stats are built for the baseline, from upgrade tables in which the remote ones have already been put.
void RegisterEconomyManagers(ContainerBuilder& builder) {
    builder.RegisterComponent<EconomyManager>();
    builder.RegisterComponent<UpgradeManager>();
    builder.RegisterComponent<ExperienceManager>();
    builder.RegisterComponent<BlackMarketManager>();
    // The one entry of this group that is not a scene component. It stands above the baseline and
    // the two mappings, so keep it there when adding further mappings.
    builder.Register<StatManager>(Lifetime::Singleton);
    builder.RegisterComponent<StatBaseline>();
    builder.RegisterComponent<UpgradeStatMapping>();
    builder.RegisterComponent<EventStatMapping>();
}

/// They are injected in this order, and features rely on it: each may use the static state of those above it.
void RegisterSceneComponents(ContainerBuilder& builder) {
    builder.RegisterComponent<LevelSystem>().As<ILevelSystem>();

    // Registered both as the class and as ISteering, so either name can be asked for and leads to
    // the same joystick.
    builder.RegisterComponent<JoystickSystem>().AsSelf().As<ISteering>();
    builder.RegisterComponent<PoolFactory>();
    builder.RegisterComponent<RInputHandlerSystem>().As<IRInputHandlerSystem>();
    builder.RegisterComponent<GameSystem>().As<IGameSystem>();
    builder.RegisterComponent<UISystem>();
    builder.RegisterComponent<ProjectController>();

    builder.RegisterComponent<ConfigsContainer>();
    builder.RegisterComponent<CamSystem>();
    builder.RegisterComponent<RemoteManager>();
    builder.RegisterComponent<ViewSystem>();
    builder.RegisterComponent<CollectionUpdater>();
    builder.RegisterComponent<QuillmorManager>();

    // Must stay below ConfigsContainer and RemoteManager: the stats are built from upgrade tables
    // that already hold the remote ones. CapacityManager and everything after it may in turn rely
    // on the economy's static state.
    RegisterEconomyManagers(builder);
    builder.RegisterComponent<CapacityManager>();
    builder.RegisterComponent<TemperatureManager>();

    builder.RegisterComponent<GateManager>();
    // Stands above the two quest managers that follow, so that they may use its static state.
    builder.RegisterComponent<QuestManager>();
    builder.RegisterComponent<FireZoneQuestManager>();
    builder.RegisterComponent<ChutuluQuestManager>();
    builder.RegisterComponent<FarmManager>();
    // Comes after the economy group, and so after StatManager and the baseline.
    builder.RegisterComponent<ConverterStatMapping>();
    builder.RegisterComponent<EnergyCargoCapacity>();
    builder.RegisterComponent<LevelColorSystem>();
    builder.RegisterComponent<QuestAreaCollection>();

    // The base manager precedes the quest and puzzle ones, which may then use what it has set up.
    builder.RegisterComponent<BaseIndicatorManager>();
    builder.RegisterComponent<QuestIndicatorManager>();
    builder.RegisterComponent<PuzzleIndicatorManager>();
    builder.RegisterComponent<GlobalInfoManager>().As<IGlobalInfoManager>();
    builder.RegisterComponent<TentacleTypeRadius>();
    builder.RegisterComponent<ZoneManager>().As<IZoneManager>();
    builder.RegisterComponent<FarmCollection>();

    builder.RegisterComponent<QueueTaskService>().AsSelf().As<IQueueTaskService>();
    builder.RegisterComponent<PlayerController>();
    builder.RegisterComponent<TutorialManager>();
    builder.RegisterComponent<PlayerPositionController>();

    // Subscriptions, products and offers come ahead of UIShopController, so their static state is
    // in place when the shop's controller is injected.
    builder.RegisterComponent<SubscriptionSystem>();
    builder.RegisterComponent<IAPShopManager>();
    builder.RegisterComponent<OfferManager>();
    builder.RegisterComponent<IAPShopStatMapping>();
    builder.RegisterComponent<UIShopController>();

    // The watch-TV offer, whose screens ask for it by its interface.
    builder.RegisterComponent<RWOfferRemoteService>();
    builder.RegisterComponent<RWOffer>().AsSelf().As<IRWOffer>();
    builder.RegisterComponent<RWOfferDateService>();
    builder.RegisterComponent<RWOfferPayment>();
    // Adds a whole group at this point of the order: what it registers stands between the watch-TV
    // offer and the live event.
    RegisterPassServices(builder);

    // The live event is settled before the injector hands the event's screens and spawners their dependencies.
    builder.RegisterComponent<RuntimeEventSystem>();

    // Sits near the end because it passes dependencies on to other objects, and what they receive
    // should have had its own injection by then. Only components that those objects do not need
    // during injection belong below it.
    builder.RegisterComponent<GameInjector>();
    builder.RegisterComponent<SpawnerSaver>();
    builder.RegisterComponent<TwoPointLineDrawer>().As<ITwoPointLineDrawer>();

    // The timed prize, which its want-more view pays, and the energy ad reward, which its panels and the prize offer.
    builder.RegisterComponent<EnergyCargoCapacityAdReward>();
    builder.RegisterComponent<RewardedPrizeSystem>();
}

}  // namespace

// The registrations only record what is to be built. The hooks after them work on static events
// and functions, so they need nothing from the container.
void GameLifetimeScope::Configure(ContainerBuilder& builder) {
    RegisterBrokers(builder);
    RegisterServices(builder);
    // An entry point is started by the container itself; no component has to ask for it.
    builder.RegisterEntryPoint<GameInitializer>();
    RegisterSceneComponents(builder);
    // The timed prize, below the ad wrapper, hears from it how a rewarded video plays.
    VNAdvertisementManager::OnVantorAdsRewardedVideoReceivedRewardEvent.Add(
        this, [](const std::string& network) { RewardedVideoEvents::OnReceivedReward.Invoke(network); });
    // A close carries no network name and does not by itself mean a reward; listeners learn of
    // that only through the event above.
    VNAdvertisementManager::OnVantorAdsRewardedVideoClosedEvent.Add(this,
                                                                    [] { RewardedVideoEvents::OnClosed.Invoke(); });
    // The publisher's start-up hooks: ad and purchase revenue count toward the player's lifetime revenue through its
    // revenue adapter, and its ads adapter configures the ad wrapper once the core is up, before the game's own call.
    VantorAdsLoad::FirstSceneLoading();
    QuillmorAdsLoad::FirstSceneLoading();
    // Follows both loads, so that what they hook in is already there when the ad managers start.
    PublisherCore::StartAdManagers();
    // The reminder of the next timed offer, below the deals, asks them when it opens.
    *OfferOfflineNotification::timeUntilNextOffer = []() -> std::optional<double> {
        // Looked up on each call instead of being captured, so the function does not hold on to a
        // manager from a scene that has been unloaded.
        const OfferDealManager* deals = FindInScenes<OfferDealManager>();
        // An empty result says there is no deal manager to ask, which a caller can tell apart from
        // a wait of 0.
        if (!deals) return std::nullopt;
        return deals->GetTimeUntilNextOffer();
    };
}

}  // namespace zarv
