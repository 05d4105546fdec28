/*
 * Turns the gate's two events into effects. An opening shrinks the sign away and plays the
 * celebration, a closing brings the sign back, and both raise dust, with sound, haptics and shake
 * added near the camera. A gate that was put aside at once merely loses its sign.
 */
#include "game/buildings/gates/gate_show.h"

#include "engine/camera/camera.h"
#include "engine/tween/tween.h"
#include "game/app/bridges/feedback.h"

namespace zarv {

namespace {

constexpr float kSignSeconds = 0.4f;
/// From the camera. A bought gate opens again at every start, wherever the player is.
constexpr float kEarshot = 35;

}  // namespace

void GateShow::Describe(Fields& fields) {
    fields("sign", sign)("dust", dust)("celebration", celebration);
}

void GateShow::OnCreate() {
    GateController& gate = Require<GateController>();
    gate.OnOpened.Add(this, &GateShow::OnOpened);
    gate.OnClosed.Add(this, &GateShow::OnClosed);
}

void GateShow::OnOpened(bool slides) {
    tween::Kill(sign.Get());
    if (!slides) {
        sign->GetObject().SetActive(false);
        return;
    }
    tween::Scale(sign, 0.f, kSignSeconds).Ease(Ease::InBack).OnComplete([sign = sign] {
        sign->GetObject().SetActive(false);
    });
    celebration->Play();
    Rumble();
}

void GateShow::OnClosed() {
    // A shrink from a recent opening may still be running, and its completion would hide the sign
    // after it is shown here.
    tween::Kill(sign.Get());
    sign->GetObject().SetActive(true);
    tween::Scale(sign, 1.f, kSignSeconds).Ease(Ease::OutBack);
    Rumble();
}

void GateShow::Rumble() {
    dust->Play();
    const Camera* camera = Camera::Main();
    // The dust has already started and plays at any distance; without a main camera the rest is
    // skipped, as it is beyond 35 units.
    if (!camera || glm::distance(camera->GetTransform().Position(), GetTransform().Position()) > kEarshot) return;
    Feedback::PlaySFX(SFXType::divozi_punch_door_collapse);
    Feedback::Haptic(HapticPreset::SoftImpact);
    Feedback::CameraShake(ShakeType::Medium);
}

}  // namespace zarv
