#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/toggle.h"
#include "game/app/state/game_state_broker.h"
#include "game/hud/views/click_handler.h"
#include "game/persistence/repositories/r_data_settings.h"

namespace zarv {

/// Halves the frame rate while the battery setting is on.
class BatteryModeService : public Tracked {
public:
    explicit BatteryModeService(bool isActive);
};

/// One switch of the settings panel.
class SettingsToggleItem : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("settingsItemType", settingsItemType)("toggle", toggle); }
    void Construct(RDataSettings& dataSettings, IGameStateBroker& broker);

    SettingsItemType ItemType() const { return settingsItemType; }
    /// Shows the value and, once injected, stores it.
    void SetToggle(bool isOn);

private:
    SettingsItemType settingsItemType{};
    Ref<Toggle> toggle;
    Ref<RDataSettings> settings;
    Ref<IGameStateBroker> gameStateBroker;
};

/// Sets the switches to the stored values when the game starts.
class SettingsMenuComponent : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataSettings& settings);

private:
    Ref<SettingsToggleItem> gameSound;
    Ref<SettingsToggleItem> gameMusic;
    Ref<SettingsToggleItem> haptic;
    Ref<SettingsToggleItem> batteryMode;
    Ref<SettingsToggleItem> oceanSfx;
    std::optional<BatteryModeService> batteryModeService;
};

class SettingsPanelOpener : public ClickHandler {
public:
    void Describe(Fields& fields) override { fields("spinner", spinner); }
    void OpenPanel();

private:
    void OnClick() override { OpenPanel(); }

    /// What turns once round at a press; the whole button when there is none.
    Ref<Transform> spinner;
    Tween spin;
};

class SettingsPanelCloser : public ClickHandler {
public:
    void ClosePanel();

private:
    void OnClick() override { ClosePanel(); }
};

}  // namespace zarv
