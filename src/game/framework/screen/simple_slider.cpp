/*
 * Keeps the given value, draws it as an image's fill and, if wanted, writes a percentage.
 */
#include "game/framework/screen/simple_slider.h"

#include "engine/core/numbers.h"

namespace zarv {

void SimpleSlider::Describe(Fields& fields) {
    fields("fillImage", fillImage)("textPercentage", textPercentage)("showPercentage", showPercentage)("value", value);
}

void SimpleSlider::SetValue(float newValue) {
    value = newValue;
    fillImage->SetFillAmount(value);
    if (showPercentage && textPercentage) {
        // Reads the fill back from the image because `value` itself is kept unclamped.
        textPercentage->SetText(fmt::format("{}%", Saturate<int>(fillImage->FillAmount() * 100)));
    }
}

}  // namespace zarv
