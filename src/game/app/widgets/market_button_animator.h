#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween_handle.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Rocks a sale badge for as long as it is enabled.
class MarketButtonAnimator : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { saleIconTween.Kill(); }

private:
    Ref<Transform> saleIcon;
    float rotateAmount = 12;
    float rotateDuration = 0.5f;
    Ease rotateEase = Ease::InOutSine;
    Tween saleIconTween;
};

}  // namespace zarv
