/*
 * Shows an area's name when the base event reports one: the object stays inactive until then, and
 * two fades started together bring the text in and out.
 */
#include "game/hud/banners/area_text_ui.h"

#include "engine/ui/ui_tweens.h"
#include "game/app/events/base_events.h"

namespace zarv {

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kShownSeconds = 1.5f;

}  // namespace

void AreaTextUI::OnCreate() {
    EventManager::Base::OnRunAreaChangeName.Add(this, &AreaTextUI::RunAreaChangeName);
    GetObject().SetActive(false);
}

void AreaTextUI::RunAreaChangeName(const std::string& areaName) {
    tween::Kill(areaNameText.Get());
    areaNameText->SetText(areaName);
    areaNameText->SetAlpha(0);
    tween::Fade(areaNameText, 1, kFadeSeconds);
    GetObject().SetActive(true);
    // Both fades are set up at once, so the delay counts from the same moment: full at 1 s, fading
    // from 1.5 s, gone at 2.5 s.
    tween::Fade(areaNameText, 0, kFadeSeconds).From(1.f).Delay(kShownSeconds);
}

}  // namespace zarv
