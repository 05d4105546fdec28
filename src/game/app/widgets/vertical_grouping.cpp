/*
 * Lays the children out along the local up axis in child order, replacing their whole local
 * position.
 */
#include "game/app/widgets/vertical_grouping.h"

#include "engine/scene/transform.h"

namespace zarv {

namespace {

constexpr float kSmallestSpacing = 0.001f;

}  // namespace

void VerticalGrouping::OnStart() {
    if (arrangeOnStart) ArrangeChildren();
}

void VerticalGrouping::ArrangeChildren(float spaceBetween) {
    // A usable spacing is remembered for later calls.
    if (std::abs(spaceBetween) > kSmallestSpacing) spacing = spaceBetween;
    const int count = GetTransform().ChildCount();
    // Three children 0.25 apart start at 0.25 and go on to 0 and -0.25.
    const float top = spacing * static_cast<float>(count - 1) / 2;
    for (int index = 0; index < count; ++index)
        GetTransform().Child(index).SetLocalPosition(kUp * (top - spacing * static_cast<float>(index)));
}

}  // namespace zarv
