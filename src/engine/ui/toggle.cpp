/*
 * Keeps an on or off value and shows it through `ShowValue`, which switches the two objects and
 * moves the knob by the step it is given: all the way on enabling, nothing on a change, and a
 * frame's worth while animating.
 */
#include "engine/ui/toggle.h"

namespace zarv {
namespace {

constexpr float kKnobSpeed = 700;

}  // namespace

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", isOn)("whenOn", whenOn)("whenOff", whenOff)("knob", knob)("knobTravel", knobTravel);
}

void Toggle::OnEnable() {
    ShowValue(std::numeric_limits<float>::max());
}

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    SetOnSilently(on);
    OnValueChanged.Invoke(on);
}

void Toggle::SetOnSilently(bool on) {
    isOn = on;
    // A step of 0 leaves the knob where it is and only asks whether it must slide.
    if (ShowValue(0)) StartAnimating();
}

void Toggle::OnTap() {
    OnAnyClick.Invoke(*this);
    SetOn(!isOn);
}

bool Toggle::Animate(float seconds) {
    return ShowValue(kKnobSpeed * seconds);
}

bool Toggle::ShowValue(float step) {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
    if (!knob) return false;
    const float goal = isOn ? knobTravel : -knobTravel;
    const Vec2 position = knob->AnchoredPosition();
    knob->SetAnchoredPosition({MoveTowards(position.x, goal, step), position.y});
    // Measured from before the move: 80 to go with a step of 10 goes on, 8 to go has arrived.
    return std::abs(goal - position.x) > step;
}

}  // namespace zarv
