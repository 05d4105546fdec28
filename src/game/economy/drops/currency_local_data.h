/*
 * Holds what a pickup's handler and its tweens both work from: the states, the settings of the
 * motions and the data of a single pickup. The settings are read when a tween is built, so a
 * changed value shows from the next tween on.
 */
#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "game/framework/observed_value.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

// `Idle` lasts until someone sets another state, whereas `Drop`, `Collect` and `Spend` end by
// themselves with their jumps.
ZARV_ENUM(CurrencyState, Null, Drop, Idle, Collect, Spend);

/// How pickups move. Durations are in seconds, and so is `rotateSpeed`: the time of one turn by `rotateValue`.
struct CurrencyTweenConfigs {
    float dropScaleDuration = 0;
    Ease dropScaleEase = Ease::Linear;
    // Added upwards to `dropPosition` for the end of the jump, so the pickup comes to rest this
    // far above the drop point.
    float dropJumpOffset = 0;
    float dropJumpDuration = 0;
    Ease dropJumpEase = Ease::Linear;
    // One step of an endless turn, in Euler angles. With (0, 360, 0) and a `rotateSpeed` of 2 the
    // body turns once in 2 seconds, so a larger `rotateSpeed` is slower.
    Vec3 rotateValue{0};
    float rotateSpeed = 0;
    Ease rotateEase = Ease::Linear;
    Vec3 floatingOffset{0};
    // The time of one way. The body floats there and back, so 0.5 makes a full cycle of 1 second.
    float floatingDuration = 0;
    Ease floatingEase = Ease::Linear;
    float collectJumpOffset = 0;
    float collectJumpDuration = 0;
    Ease collectJumpEase = Ease::Linear;
    float collectScaleDuration = 0;
    Ease collectScaleEase = Ease::Linear;
    float spendJumpDuration = 0;
    Ease spendJumpEase = Ease::Linear;
    float spendRotateDuration = 0;
    Ease spendRotateEase = Ease::Linear;

    void Describe(Fields& fields) {
        fields("dropScaleDuration", dropScaleDuration)("dropScaleEase", dropScaleEase);
        fields("dropJumpOffset", dropJumpOffset)("dropJumpDuration", dropJumpDuration)("dropJumpEase", dropJumpEase);
        fields("rotateValue", rotateValue)("rotateSpeed", rotateSpeed)("rotateEase", rotateEase);
        fields("floatingOffset", floatingOffset)("floatingDuration", floatingDuration)("floatingEase", floatingEase);
        fields("collectJumpOffset", collectJumpOffset)("collectJumpDuration", collectJumpDuration);
        fields("collectJumpEase", collectJumpEase);
        fields("collectScaleDuration", collectScaleDuration)("collectScaleEase", collectScaleEase);
        fields("spendJumpDuration", spendJumpDuration)("spendJumpEase", spendJumpEase);
        fields("spendRotateDuration", spendRotateDuration)("spendRotateEase", spendRotateEase);
    }
};

/// What a pickup runs on. Its creator shares it with the pickup, and steers the pickup by setting `State`.
struct CurrencyLocalData {
    /// The visible part.
    Ref<Transform> body;
    Asset<CurrencyTweenConfigs> tweenConfigs;
    CurrencyType type{};
    // Read when `Drop` begins, as `spendPosition` is for `Spend` and `collector` for `Collect`.
    // Each has to be set before `State` is.
    Vec3 dropPosition{0};
    Vec3 spendPosition{0};
    Ref<Transform> collector;
    ObservedValue<CurrencyState> State{CurrencyState::Idle};
};

}  // namespace zarv
