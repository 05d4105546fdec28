/*
 * Drives size and colour together from one looping tween, whose share runs from 0 to 1 and back.
 */
#include "game/progression/indicators/pulse.h"

#include "engine/scene/object.h"

namespace zarv {

void Pulse::Describe(Fields& fields) {
    fields("swell", swell)("flushed", flushed)("flushColor", flushColor)("seconds", seconds);
}

void Pulse::Play() {
    // Reading the rest values in mid-beat would take a swollen size for the resting one.
    if (IsPlaying()) return;
    restScale = GetTransform().LocalScale();
    if (flushed) restColor = flushed->GetColor();
    beat = tween::Value(this, 0.f, 1.f, seconds, [this](float share) { Apply(share); });
    beat.Ease(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
}

void Pulse::Stop() {
    if (!IsPlaying()) return;
    beat.Kill();
    Apply(0);
}

void Pulse::Apply(float share) {
    // With a `swell` of 1.25, a share of 0.5 gives 1.125 times the resting size, and 0 restores it
    // exactly.
    GetTransform().SetLocalScale(restScale * Lerp(1.f, swell, share));
    if (flushed) flushed->SetColor(Lerp(restColor, flushColor, share));
}

}  // namespace zarv
