#pragma once

#include "engine/ui/control.h"

namespace zarv {

/// A switch that a tap turns on or off.
class Toggle final : public Control {
public:
    /// Only when the value really changes, by a tap or by `SetOn`.
    Event<bool> OnValueChanged;

    void Describe(Fields& fields) override;
    void OnEnable() override;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnTap() override;

private:
    bool Animate(float seconds) override;
    /// Moves the knob at most `step` toward its side and returns whether it has further to go.
    bool ShowValue(float step);

    bool isOn = false;
    /// Each is active only in its state.
    Ref<Object> whenOn;
    Ref<Object> whenOff;
    /// Slides to `knobTravel` right of its anchor when on, and as far left when off.
    Ref<RectTransform> knob;
    float knobTravel = 40;
};

}  // namespace zarv
