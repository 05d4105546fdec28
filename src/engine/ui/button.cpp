/*
 * Turns presses and taps into a depression amount and click events, and swaps the image's sprite
 * when the button becomes available or not.
 */
#include "engine/ui/button.h"

#include <glm/gtx/easing.hpp>

#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace zarv {
namespace {

constexpr float kSpringSeconds = 0.45f;

}  // namespace

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("onClick", onClick)("disabledSprite", disabledSprite)("pressesIn", pressesIn);
}

void Button::DescribeOperations(Operations& operations) {
    operations("SetInteractable", this, &Button::SetInteractable);
}

void Button::SetInteractable(bool value) {
    if (value == Interactable()) return;
    Control::SetInteractable(value);
    ShowAvailability();
}

void Button::OnPress(Vec2) {
    pressed = true;
}

void Button::OnRelease() {
    pressed = false;
    // Starts the spring back in `Depression`, on the unscaled clock so that scaled game time does
    // not affect it.
    releasedAt = Time::Now(Clock::Unscaled);
}

void Button::OnTap() {
    OnAnyClick.Invoke(*this);
    onClick.Invoke();
    OnClick.Invoke();
}

float Button::Depression() const {
    if (!pressesIn) return 0;
    if (pressed) return 1;
    const float progress =
        releasedAt ? static_cast<float>(Time::Now(Clock::Unscaled) - *releasedAt) / kSpringSeconds : 1;
    // The spring starts at 1 and overshoots, so the result dips below 0 before it settles. A
    // button never released counts as settled.
    return progress < 1 ? 1 - glm::elasticEaseOut(progress) : 0;
}

// `OnCreate` calls this too, because `SetInteractable` returns early when the value is unchanged.
void Button::ShowAvailability() {
    if (auto* image = Find<Image>()) image->SetOverrideSprite(Interactable() ? Sprite() : disabledSprite);
}

}  // namespace zarv
