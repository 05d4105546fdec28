/*
 * Hands the scene registry the component types of the HUD, grouped by the part of the screen or
 * the feedback they serve. Notifications come first, through a function of their own; the rest are
 * named here directly. Plain data such as `SFXDataSO` or `LavaInfoColorSetting` is not listed,
 * since it is an asset or a field and not a component.
 */
#include "game/hud/components.h"

#include "engine/scene/registry.h"
#include "game/hud/banners/area_text_ui.h"
#include "game/hud/banners/lava_info_text_ui.h"
#include "game/hud/feedback/area_music.h"
#include "game/hud/feedback/button_feedback.h"
#include "game/hud/feedback/feedback_system.h"
#include "game/hud/feedback/joystick_system.h"
#include "game/hud/feedback/settings_menu.h"
#include "game/hud/notifications/components.h"
#include "game/hud/popups/global_reward_info.h"
#include "game/hud/popups/rizid_tutorial_controller.h"
#include "game/hud/popups/ui_global_info.h"
#include "game/hud/views/chutulu_tutorial_controller.h"
#include "game/hud/views/level_up_body.h"
#include "game/hud/views/remote_view_handler.h"
#include "game/hud/views/respawn_button.h"
#include "game/hud/views/stat_info_text.h"
#include "game/hud/views/ui_collected_currency_body.h"
#include "game/hud/views/ui_experience.h"
#include "game/hud/views/ui_next_quest_level.h"
#include "game/hud/views/ui_quest_body.h"
#include "game/hud/views/ui_quest_hint.h"
#include "game/hud/views/upgrade_panel.h"
#include "game/hud/views/view_system.h"
#include "game/hud/views/view_widgets.h"

namespace zarv {

// A new HUD component needs both its header above and its name in one of these lists, as nothing
// here finds types by itself.
void RegisterHud(Registry& registry) {
    RegisterNotifications(registry);
    registry.Add<ViewSystem, RemoteViewHandler, RespawnButton, UIViewToggle, Scroller, StatInfoText>();
    registry.Add<UIUpgrade, UIUpgradeBody, UICurrencyBodyForUpgrades, UIUpgradeNotification>();
    registry.Add<UpgradePanelOpener, UpgradePanelCloser>();
    registry.Add<UIExperience, UIExperienceBody, UICollectedCurrencyBody>();
    registry.Add<LevelUpBody, FishAreaUI, FishUI, LevelButton, HideLevelUpButton>();
    registry.Add<UIQuestBody, UIQuest, UIQuestHint, UINextQuestLevel>();
    registry.Add<ChutuluTutorialController>();

    // Both hide their own object in `OnCreate` and show it again when their event arrives.
    registry.Add<AreaTextUI, LavaInfoTextUI>();

    registry.Add<UIGlobalInfo, UIGlobalInfoElement, GlobalInfoElementHandler>();
    registry.Add<GlobalRewardInfo, GlobalRewardInfoWithParticle, GlobalRewardInfoWithAd>();
    registry.Add<GlobalRewardInfoAnaltyics, GlobalRewardInfoCollectionUpdater>();

    // `AudioSourceManager`, `CameraShakeObject` and `ShakeEvent` have no include of their own
    // here: their headers come in through `feedback_system.h`.
    registry.Add<FeedbackSystem, AudioSourceManager, AreaMusic, CameraShakeObject, ShakeEvent>();
    // `ButtonShiny` adds the `Shine` it needs to its own object.
    registry.Add<ClickFeedback, ButtonPunch, ButtonShiny, JoystickSystem, JoystickProps>();
    registry.Add<SettingsMenuComponent, SettingsToggleItem, SettingsPanelOpener, SettingsPanelCloser>();

    registry.Add<RizidTutorialController>();
}

}  // namespace zarv
