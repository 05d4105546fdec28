/*
 * Passes the component types of the app layer to a Registry, from startup and levels through
 * zones, streaming and analytics trackers to popups and small widgets. RegisterApp is the single
 * way in and keeps no state; it hands over types as template arguments and no objects. The
 * includes supply those types, so a component from a new header needs both its include and its
 * name in one of the lists.
 */
#include "game/app/components.h"

#include "engine/scene/registry.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/app/analytics/trackers/lap_trackers.h"
#include "game/app/analytics/trackers/r_main_progression_by_experience.h"
#include "game/app/analytics/trackers/r_quest_location_arrived.h"
#include "game/app/analytics/trackers/time_trackers.h"
#include "game/app/levels/level_system.h"
#include "game/app/popups/global_image_text_info.h"
#include "game/app/popups/global_text_info.h"
#include "game/app/queue/pop_up_queue_system.h"
#include "game/app/queue/queue_task_item.h"
#include "game/app/queue/queue_task_service.h"
#include "game/app/remote/remote_manager.h"
#include "game/app/services/update_examples.h"
#include "game/app/services/update_publisher.h"
#include "game/app/startup/app_start.h"
#include "game/app/startup/game_injector.h"
#include "game/app/startup/project_controller.h"
#include "game/app/startup/publisher_splash.h"
#include "game/app/startup/r_rate_us.h"
#include "game/app/startup/r_scene_loader.h"
#include "game/app/startup/r_version_checker.h"
#include "game/app/startup/simple_loaders.h"
#include "game/app/state/game_system.h"
#include "game/app/state/player_animator.h"
#include "game/app/state/quillmor_manager.h"
#include "game/app/state/r_input_handler_system.h"
#include "game/app/state/ui_system.h"
#include "game/app/streaming/addressable_loader.h"
#include "game/app/streaming/addressable_scene_object.h"
#include "game/app/streaming/addressable_system.h"
#include "game/app/streaming/job_display.h"
#include "game/app/widgets/camera_helpers.h"
#include "game/app/widgets/collection_updater.h"
#include "game/app/widgets/icon_scroll_controller.h"
#include "game/app/widgets/info_text.h"
#include "game/app/widgets/manual_button_movement.h"
#include "game/app/widgets/market_button_animator.h"
#include "game/app/widgets/message_turns.h"
#include "game/app/widgets/scale_animations.h"
#include "game/app/widgets/small_widgets.h"
#include "game/app/widgets/ui_fade_animation.h"
#include "game/app/widgets/vertical_grouping.h"
#include "game/app/zones/zone_changers.h"
#include "game/app/zones/zone_listeners.h"

namespace zarv {

// The header only forward-declares Registry, so callers of this function need not pull in the
// scene engine. Because each component is named as a type and not as a string, a name that is
// misspelt or has gone from its header stops the build instead of failing in the game.
void RegisterApp(Registry& registry) {
    // Add takes a whole list of types, so a related component can join an existing list without a
    // call of its own.
    registry.Add<PublisherSplash, AppStart, RSceneLoader, SceneLoaderObject, LevelLoader>();
    registry.Add<ProjectController, GameInjector, Injector, RVersionChecker, RRateUs>();
    registry.Add<RemoteManager, RAdManager, UpdatePublisher>();
    registry.Add<ExampleUpdater, ExampleUpdateClassic, ExampleUpdatePublisher>();
    registry.Add<GameSystem, QuillmorManager, RInputHandlerSystem, UISystem, PlayerAnimator>();
    // These three work together at load time. LevelSystem looks for a Level on the roots of each
    // scene it loads, and a Level refers to its BaseManager through a described field.
    registry.Add<LevelSystem, Level, BaseManager>();
    registry.Add<PopUpQueueSystem, QueueTaskService, QueueTaskItem>();
    registry.Add<ZoneManager, TriggerColliderZoneChanger>();
    registry
        .Add<SoundZoneChangeListener, ObjectZoneChangeListener, UIViewZoneChangeListener, LQuestZoneChangeListener>();
    registry.Add<AddressableSystem, AddressableLoader, JobDisplay>();
    registry.Add<AddressableSceneObject, AddressableSprite, AddressableTexture>();
    registry.Add<RMainProgressionByTime, RLiveEventProgressionByTime, RMainProgressionByExperience>();
    registry.Add<RQuestLocationArrived, RStomachDumped, REnergyConsumed>();
    registry.Add<CollectionUpdater, ScaleAnimation, UIScaleTween, UIFadeAnimation, MarketButtonAnimator>();
    registry.Add<IconScrollController, VerticalGrouping, LookAtCamera, OffScreenOptimizer, CameraLayerConsistency>();
    registry.Add<InfoText, ManualButtonMovement, ButtonMovement>();
    registry.Add<HoldsMessages, YieldsToMessages>();
    registry.Add<GlobalInfoManager, GlobalTextInfo, GlobalTextInfoForUpgradesUnlock, GlobalTextInfoWithCountdown>();
    // The writer popup types its text through a TypewriterEffect that it receives as a described
    // field, so a popup of that kind relies on both types.
    registry.Add<GlobalImageTextInfo, GlobalImageTextInfoWithWriter, TypewriterEffect>();
    registry.Add<GlobalImageTextInfoForRizidTutorial, GlobalImageTextInfoForTemperatureTutorial>();
    registry.Add<StartCloser, LevelText, SuccessLogic, NoThanksUI, CurrencyText>();
}

}  // namespace zarv
