#pragma once

#include "engine/tween/tween.h"
#include "game/economy/drops/currency_local_data.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The motions of a pickup's body. Each replaces the running one of its kind, and is returned to hang callbacks on.
class CurrencyTweens : public RBehaviour {
public:
    void Initialize(std::shared_ptr<CurrencyLocalData> data) { localData = std::move(data); }

    Tween ScaleTween(float scale, float duration, Ease ease);
    Tween JumpTween(Vec3 worldPosition, float duration, Ease ease);
    /// To just above the origin of the body's parent.
    Tween LocalJumpTween();
    Tween FloatingTween();
    Tween SelfRotateTween();
    Tween RandomRotateTween();
    /// A change of scale is finished, the other motions stop where they are.
    void KillTweens();

private:
    Tween Replace(Tween& running, const Tween& next);
    const CurrencyTweenConfigs& Configs() const { return *localData->tweenConfigs; }

    std::shared_ptr<CurrencyLocalData> localData;
    Tween scaleTween;
    Tween jumpTween;
    Tween rotateTween;
    Tween floatingTween;
    Tween randomRotateTween;
};

}  // namespace zarv
