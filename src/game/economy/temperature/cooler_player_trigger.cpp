/*
 * Turns the player's entering and leaving a cooler's trigger into lights and into events on the
 * temperature bus, which carry the cooler concerned. Both fades share `colorTween`, so the latest
 * one wins.
 */
#include "game/economy/temperature/cooler_player_trigger.h"

#include "engine/tween/tween.h"
#include "game/economy/temperature/cooler_manager.h"
#include "game/economy/temperature/temperature_manager.h"

namespace zarv {

namespace {

constexpr float kLightSeconds = 0.35f;
constexpr float kDimSeconds = 0.5f;

}  // namespace

void CoolerPlayerTrigger::Describe(Fields& fields) {
    fields("currentCoolerManager", currentCoolerManager)("activeColor", activeColor)("deactiveColor", deactiveColor);
    fields("areaRenderer", areaRenderer)("coolerParticle", coolerParticle)("triggerCollider", triggerCollider);
    fields("coolerAnimator", coolerAnimator);
}

void CoolerPlayerTrigger::OnCreate() {
    areaRenderer->SetColor(deactiveColor);
}

void CoolerPlayerTrigger::OnTriggerEnter(Collider& other) {
    // Other colliders pass through the trigger without lighting it or changing the heat.
    if (other.GetObject().Tag() != "Player") return;
    PlayAnimation();
    TemperatureSystemEventBus::Invoke_OnActivateCooler(*currentCoolerManager);
}

void CoolerPlayerTrigger::OnTriggerExit(Collider& other) {
    if (other.GetObject().Tag() != "Player") return;
    StopAnimation();
    TemperatureSystemEventBus::Invoke_OnDeactivateCooler(*currentCoolerManager);
}

void CoolerPlayerTrigger::SetRadius(float radius) {
    // Collider and particles take the same radius, so that the visible cool water matches the
    // reach that counts.
    triggerCollider->SetRadius(radius);
    coolerParticle->SetShapeRadius(radius);
}

void CoolerPlayerTrigger::PlayAnimation() {
    coolerParticle->Play();
    // Ends a fade still under way, or two tweens would write the same colour in turn. The new one
    // reads its start from the renderer, so a quick return brightens from the half-dimmed colour
    // without a jump.
    colorTween.Kill();
    // The lambdas hold this reference instead of `this`, so the tween does not reach back into the
    // component.
    const Ref<SpriteRenderer> area = areaRenderer;
    colorTween = tween::To(
        area.Get(), [area] { return area->GetColor(); }, [area](Color color) { area->SetColor(color); }, activeColor,
        kLightSeconds);
    // The animator is optional; light and particles work without it.
    if (coolerAnimator) coolerAnimator->SetTrigger("Play");
}

void CoolerPlayerTrigger::StopAnimation() {
    coolerParticle->Stop();
    colorTween.Kill();
    const Ref<SpriteRenderer> area = areaRenderer;
    colorTween = tween::To(
        area.Get(), [area] { return area->GetColor(); }, [area](Color color) { area->SetColor(color); }, deactiveColor,
        kDimSeconds);
    if (coolerAnimator) coolerAnimator->SetTrigger("Stop");
}

}  // namespace zarv
