/*
 * Shows heat messages in one of two ways, chosen by their type. `OnCreate` records the resting
 * colour and panel height before it hides the object, and the event then leads through
 * `RunAreaChangeName` to the banner or the panel. The two run on separate tween targets, so a
 * banner and a panel can be up together without cutting each other short.
 */
#include "game/hud/banners/lava_info_text_ui.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/app/events/base_events.h"

namespace zarv {

namespace {

constexpr float kBannerFadeInSeconds = 0.65f;
constexpr float kFadeOutSeconds = 1;
constexpr float kShownSeconds = 1.5f;
constexpr float kPanelRaisedY = 500;
constexpr float kPanelSeconds = 1;
constexpr double kPanelHoldSeconds = 2;

}  // namespace

void LavaInfoTextUI::Describe(Fields& fields) {
    fields("areaNameText", areaNameText)("warning", warning)("lavaInfoPanel", lavaInfoPanel);
    fields("lavaInfoPanelText", lavaInfoPanelText);
    fields("infoColorSettings", infoColorSettings);
}

void LavaInfoTextUI::OnCreate() {
    EventManager::Base::OnRunLavaInfo.Add(this, &LavaInfoTextUI::RunAreaChangeName);
    defaultColor = areaNameText->GetColor();
    warning->SetAlpha(0);
    panelRestY = lavaInfoPanel->AnchoredPosition().y;
    GetObject().SetActive(false);
}

void LavaInfoTextUI::RunAreaChangeName(const std::string& text, LavaInfoType type) {
    if (type == LavaInfoType::Stat) return RaisePanel(text);
    ShowBanner(text, type);
}

void LavaInfoTextUI::ShowBanner(const std::string& text, LavaInfoType type) {
    tween::Kill(warning.Get());
    const auto setting = std::ranges::find(infoColorSettings, type, &LavaInfoColorSetting::lavaInfoType);
    // A type with no entry in the settings gets the colour that the text had at creation, not the
    // one left by the last banner.
    areaNameText->SetColor(setting == infoColorSettings.end() ? defaultColor : setting->infoColor);
    areaNameText->SetText(text);
    warning->SetAlpha(0);
    tween::Fade(warning, 1, kBannerFadeInSeconds);
    GetObject().SetActive(true);
    // The delay overlaps the fade in: the banner is full at 0.65 s, starts to fade at 1.5 s and is
    // gone at 2.5 s.
    tween::Fade(warning, 0, kFadeOutSeconds).From(1.f).Delay(kShownSeconds);
}

void LavaInfoTextUI::RaisePanel(const std::string& text) {
    // Ends a rise or a pending return from an earlier message, which would otherwise pull the
    // panel down under the new text.
    tween::Kill(lavaInfoPanel.Get());
    lavaInfoPanelText->SetText(text);
    GetObject().SetActive(true);
    tween::MoveAnchoredY(lavaInfoPanel, kPanelRaisedY, kPanelSeconds).OnComplete([this] {
        // Queued only once the rise is done: 1 s up, 2 s held, 1 s down. Only this return is set
        // to unscaled time.
        tween::MoveAnchoredY(lavaInfoPanel, panelRestY, kPanelSeconds).Delay(kPanelHoldSeconds).Unscaled();
    });
}

}  // namespace zarv
