/*
 * Carries the settings switches from storage to the screen and back. At start the menu pushes the
 * stored values through SetToggle, the path a player's press also takes, and starts the service
 * that turns the battery setting into a frame rate. The two click handlers announce the panel's
 * opening and closing as events.
 */
#include "game/hud/feedback/settings_menu.h"

#include "engine/scene/application.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/r_event_handler.h"

namespace zarv {
namespace {

constexpr int kFullFrameRate = 60;
constexpr int kBatteryFrameRate = 30;
constexpr Vec3 kClockwiseTurn{0, 0, -360};
constexpr float kSpinSeconds = 0.5f;

void ApplyFrameRate(bool savesBattery) {
    Application::SetTargetFrameRate(savesBattery ? kBatteryFrameRate : kFullFrameRate);
}

}  // namespace

BatteryModeService::BatteryModeService(bool isActive) {
    // The event reports toggles only, so the stored state has to be applied here first.
    ApplyFrameRate(isActive);
    REventHandler::Settings::OnSettingsItemToggled.Add(this, [](SettingsItemType type, bool isOn) {
        if (type == SettingsItemType::BatteryMode) ApplyFrameRate(isOn);
    });
}

void SettingsToggleItem::Construct(RDataSettings& dataSettings, IGameStateBroker& broker) {
    settings = dataSettings;
    gameStateBroker = broker;
    toggle->OnValueChanged.Add(this, &SettingsToggleItem::SetToggle);
}

void SettingsToggleItem::SetToggle(bool isOn) {
    // Set silently, because OnValueChanged is bound to this very method and would call it again.
    toggle->SetOnSilently(isOn);
    if (!settings) return;
    settings->SetToggleSetting(settingsItemType, isOn);
    if (gameStateBroker->CurrentGameState() == GameState::Running) {
        RAnalytics::Settings::SettingsChanged(settingsItemType, isOn);
    }
}

void SettingsMenuComponent::Describe(Fields& fields) {
    fields("gameSound", gameSound)("gameMusic", gameMusic)("haptic", haptic);
    fields("batteryMode", batteryMode)("oceanSfx", oceanSfx);
}

void SettingsMenuComponent::Construct(RDataSettings& settings) {
    batteryModeService.emplace(settings.GetToggleSetting(SettingsItemType::BatteryMode));
    for (const Ref<SettingsToggleItem>& item : {gameSound, gameMusic, haptic, batteryMode, oceanSfx}) {
        item->SetToggle(settings.GetToggleSetting(item->ItemType()));
    }
}

void SettingsPanelOpener::OpenPanel() {
    // The turn is added to the current angle, so a running one is finished first; a second press
    // after 0.2 s would otherwise start 144 degrees round and leave the spinner tilted.
    spin.Complete();
    spin =
        tween::RotateLocal(spinner ? *spinner : GetTransform(), kClockwiseTurn, kSpinSeconds, RotateMode::LocalAxisAdd)
            .Ease(Ease::Linear);
    EventManager::HUD::OnSettingsViewOpened.Invoke();
    RAnalytics::Settings::SettingsOpened();
}

void SettingsPanelCloser::ClosePanel() {
    EventManager::HUD::OnSettingsViewClosed.Invoke();
}

}  // namespace zarv
