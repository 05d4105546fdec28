/*
 * Makes tweens of widget properties by giving `To` a target, a getter, a setter, an end and a
 * time. Whole properties go through `OfProperty`; single axes go through `MoveAnchoredAlong`,
 * since x and y share one property.
 */
#include "engine/ui/ui_tweens.h"

namespace zarv::tween {
namespace {

// `Value` is deduced from the getter, the setter and `end` alike, so the three must agree on the
// exact type or the call does not compile.
template <class Target, class Value>
Tween OfProperty(Ref<Target> target, Value (Target::*get)() const, void (Target::*set)(Value), Value end,
                 float seconds) {
    // The lambdas hold copies of the reference, for they run long after this call's parameters are
    // gone. The target is dereferenced here, so it must be set.
    return To(
        &*target, [target, get] { return (*target.*get)(); }, [target, set](Value value) { (*target.*set)(value); },
        end, seconds);
}

Tween MoveAnchoredAlong(Ref<RectTransform> rect, int axis, float end, float seconds) {
    const auto set = [rect, axis](float value) {
        // Read afresh at each step, so that tweens of x and y can run together: at (10, 50),
        // writing 12 to x gives (12, 50), whatever the other tween has done to y.
        Vec2 position = rect->AnchoredPosition();
        position[axis] = value;
        rect->SetAnchoredPosition(position);
    };
    return To(&*rect, [rect, axis] { return rect->AnchoredPosition()[axis]; }, set, end, seconds);
}

}  // namespace

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return OfProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return OfProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color color, float seconds) {
    return OfProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween Fill(Ref<Image> image, float amount, float seconds) {
    return OfProperty(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

// Writes both axes at each step, so it overrides a single-axis move running on the same rectangle.
Tween MoveAnchored(Ref<RectTransform> rect, Vec2 position, float seconds) {
    return OfProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, seconds);
}

Tween MoveAnchoredX(Ref<RectTransform> rect, float x, float seconds) {
    return MoveAnchoredAlong(rect, 0, x, seconds);
}

Tween MoveAnchoredY(Ref<RectTransform> rect, float y, float seconds) {
    return MoveAnchoredAlong(rect, 1, y, seconds);
}

Tween Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float seconds) {
    return OfProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}

}  // namespace zarv::tween
