#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace zarv {

/// A value chosen along its width. One that is not interactable serves as a gauge.
class Slider final : public Control {
public:
    /// Only when the value really changes, by a finger or by `SetValue`.
    Event<float> OnValueChanged;

    void Describe(Fields& fields) override;
    void OnEnable() override { ShowValue(); }

    float Value() const { return value; }
    /// Held to the range.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);

    void OnPress(Vec2 point) override { OnDrag(point); }
    bool WantsDrag(Vec2) const override { return true; }
    void OnDrag(Vec2 point) override;

private:
    void ShowValue();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;
    /// Travels from one end of its parent to the other.
    Ref<RectTransform> handle;
};

}  // namespace zarv
