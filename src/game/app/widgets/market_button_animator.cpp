/*
 * Rocks the icon about the forward axis from OnEnable on; the tween has no end of its own, so its
 * handle is kept for the header's OnDisable to kill.
 */
#include "game/app/widgets/market_button_animator.h"

#include "engine/tween/transform_tweens.h"

namespace zarv {

void MarketButtonAnimator::Describe(Fields& fields) {
    fields("saleIcon", saleIcon)("rotateAmount", rotateAmount)("rotateDuration", rotateDuration)("rotateEase",
                                                                                                 rotateEase);
}

void MarketButtonAnimator::OnEnable() {
    saleIconTween = tween::RotateLocal(saleIcon, kForward * rotateAmount, rotateDuration)
                        .Ease(rotateEase)
                        .Loops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace zarv
