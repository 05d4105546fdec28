/*
 * Holds a number within a range and shows it through a fill and a handle. Presses, drags and new
 * ranges go through SetValue, which leaves the holding, rounding and showing to SetValueSilently
 * and adds the event.
 */
#include "engine/ui/slider.h"

#include "engine/core/numbers.h"

namespace zarv {

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", value)("minValue", minValue)("maxValue", maxValue)("wholeNumbers", wholeNumbers);
    fields("fill", fill)("handle", handle);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    // Compared after clamping and rounding, so a finger moving beyond the end raises no event.
    if (value != before) OnValueChanged.Invoke(value);
}

void Slider::SetValueSilently(float newValue) {
    value = std::max(minValue, std::min(newValue, maxValue));
    if (wholeNumbers) value = static_cast<float>(RoundHalfEven(value));
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::OnDrag(Vec2 point) {
    // The handle's anchors are shares of its parent, so the finger is measured there too.
    const RectTransform& track = handle ? RectTransform::Of(*handle->GetTransform().Parent()) : GetRect();
    const Rect rect = track.LocalRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.max.x, track.ScreenToLocal(point).x)));
}

void Slider::ShowValue() {
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->SetFillAmount(share);
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace zarv
