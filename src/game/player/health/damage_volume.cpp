/*
 * Fades a vignette in on a hit and out again later. Each new hit restarts the countdown, so a
 * series of hits keeps it lit.
 */
#include "game/player/health/damage_volume.h"

#include "engine/tween/tween.h"

namespace zarv {

namespace {

constexpr float kHitIntensity = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kDamageDuration = 2;

}  // namespace

void DamageVolume::OnCreate() {
    GetComponentAndAssign(volume);
    volume->SetIntensity(0);
}

void DamageVolume::Damage() {
    volume->SetEnabled(true);
    FadeTo(kHitIntensity);
    countDown.Kill();
    // Counted from the hit, so the fade out runs from 2 to 2.5 seconds after it.
    countDown = tween::DelayedCall(this, kDamageDuration, [this] { FadeTo(0); });
}

void DamageVolume::FadeTo(float intensity) {
    Vignette* vignette = &*volume;
    // Otherwise two fades would write the intensity at once.
    tween::Kill(vignette);
    tween::Value(vignette, vignette->Intensity(), intensity, kFadeSeconds,
                 [vignette](float value) { vignette->SetIntensity(value); });
}

}  // namespace zarv
