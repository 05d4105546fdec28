/*
 * Keeps the image, duration and easing that content sets together with the running tween, so
 * callers pass only the target alpha and the delay.
 */
#pragma once

#include "engine/tween/tween_handle.h"
#include "engine/ui/image.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

class UIFadeAnimation : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("image", image)("animationTime", animationTime)("ease", ease); }

    /// Replaces a fade that is under way.
    void AnimateUIFade(float targetAlpha, float delay);

private:
    Ref<Image> image;
    float animationTime = 0.25f;
    Ease ease = Ease::OutQuad;
    Tween tweener;
};

}  // namespace zarv
