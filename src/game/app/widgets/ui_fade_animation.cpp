/*
 * Fades an image to a given alpha after a delay, one tween at a time.
 */
#include "game/app/widgets/ui_fade_animation.h"

#include "engine/ui/ui_tweens.h"

namespace zarv {

void UIFadeAnimation::AnimateUIFade(float targetAlpha, float delay) {
    tweener.Kill();
    tweener = tween::Fade(Ref<Graphic>(image), targetAlpha, animationTime).Ease(ease).Delay(delay);
}

}  // namespace zarv
