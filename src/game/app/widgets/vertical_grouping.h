#pragma once

#include "game/framework/transform_object.h"

namespace zarv {

/// Stacks its children from top to bottom, centred on itself.
class VerticalGrouping : public TransformObject {
public:
    void Describe(Fields& fields) override { fields("spacing", spacing)("arrangeOnStart", arrangeOnStart); }
    void OnStart() override;

    /// A space of about 0 keeps the spacing that it has.
    void ArrangeChildren(float spaceBetween = 0);

private:
    float spacing = 0.25f;
    bool arrangeOnStart = false;
};

}  // namespace zarv
