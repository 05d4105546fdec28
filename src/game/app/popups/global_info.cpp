/*
 * Fades a pop-up's canvas group in and out, and switches its hold on touches at the start of each
 * fade, so a panel that is fading out already lets touches through.
 */
#include "game/app/popups/global_info.h"

#include "engine/scene/bound_call.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/ui_view.h"

namespace zarv {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void GlobalInfoPanel::DescribeOperations(Operations& operations) {
    operations("Hide", this, &GlobalInfoPanel::Hide);
}

void GlobalInfoPanel::Construct(IGlobalInfoManager& manager) {
    manager.Add(*this);
    Init();
}

void GlobalInfoPanel::Init() {
    canvas = Require<CanvasGroup>();
    canvas->SetAlpha(0);
    canvas->SetBlocksTouches(false);
}

void GlobalInfoPanel::FadeIn() {
    isShow = true;
    canvas->SetBlocksTouches(true);
    FadeTo(1);
    // A panel that has a view springs in as well.
    if (UiView* spring = Find<UiView>()) {
        spring->HideInstantly();
        spring->Show();
    }
}

void GlobalInfoPanel::FadeOut() {
    canvas->SetBlocksTouches(false);
    FadeTo(0);
}

void GlobalInfoPanel::FadeTo(float alpha) {
    // A fade cut short by the next one has to end first, or two tweens would pull the same alpha
    // to different ends.
    fade.Kill();
    fade = tween::Fade(canvas, alpha, kFadeSeconds).Unscaled();
}

}  // namespace zarv
