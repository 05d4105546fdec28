/*
 * Adds click sound and vibration, a punch in scale and a shine to buttons. The first listens to
 * the clicks of all controls at once, while the other two work on the button of their own object.
 */
#include "game/hud/feedback/button_feedback.h"

#include "game/app/bridges/feedback.h"

namespace zarv {
namespace {

constexpr float kPunchStrength = 0.1f;
constexpr float kPunchSeconds = 0.15f;
constexpr int kPunchVibrato = 1;
constexpr float kShineSeconds = 1;
constexpr float kShinePauseSeconds = 2.5f;

}  // namespace

void ClickFeedback::OnCreate() {
    Control::OnAnyClick.Add(this, [] {
        Feedback::Haptic(HapticPreset::LightImpact);
        Feedback::PlaySFX(SFXType::button_click);
    });
}

void ButtonPunch::PunchTween() {
    // Finishes a punch still running, so that the new one starts from the resting scale and quick
    // clicks don't add up.
    punchTween.Complete();
    punchTween =
        tween::PunchScale(GetTransform(), Vec3(kPunchStrength), kPunchSeconds, kPunchVibrato).Ease(Ease::InOutBack);
}

void ButtonShiny::OnAssemble() {
    // Added during assembly so that `OnCreate` can require it. It doesn't play on enable, which
    // leaves `ShowState` to decide.
    Shine& band = GetObject().Add<Shine>();
    band.duration = kShineSeconds;
    band.delay = kShinePauseSeconds;
    band.playOnEnable = false;
}

void ButtonShiny::OnCreate() {
    button = Require<Button>();
    shine = Require<Shine>();
}

void ButtonShiny::OnUpdate() {
    // Compares with the last state seen, so the shine is started or stopped only on a change.
    if (button->Interactable() != lastInteractableState) ShowState();
}

void ButtonShiny::ShowState() {
    lastInteractableState = button->Interactable();
    if (lastInteractableState) {
        shine->Play();
    } else {
        shine->Stop();
    }
}

}  // namespace zarv
