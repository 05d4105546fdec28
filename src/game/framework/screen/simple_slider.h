#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zarv {

/// A bar that shows a value from 0 to 1, and optionally its percentage.
class SimpleSlider : public Component {
public:
    void Describe(Fields& fields) override;

    float Value() const { return value; }
    /// Kept as given; only what is shown is clamped.
    void SetValue(float newValue);

private:
    Ref<Image> fillImage;
    Ref<Text> textPercentage;
    bool showPercentage = false;
    float value = 0;
};

}  // namespace zarv
