#pragma once

#include "engine/ui/control.h"

namespace zarv {

/// Lets a finger slide `content` within its parent, the viewport. It coasts after a flick and springs back from
/// beyond either end.
class ScrollView final : public Control {
public:
    /// With the normalised position, whenever the scroll view has moved the content.
    Event<Vec2> OnValueChanged;

    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;
    void Validate() override;
    void OnCreate() override;
    void OnResized() override { Settle(); }

    RectTransform& GetContent() const { return *content; }
    RectTransform& Viewport() const;

    /// x runs from 0 at the left to 1, y from 0 at the bottom to 1 at the top. Content that fits is at its top left.
    Vec2 NormalizedPosition() const;
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    /// Held to 0..1. These stop any coasting.
    void SetHorizontalPosition(float position) { JumpTo(0, position); }
    void SetVerticalPosition(float position) { JumpTo(1, position); }
    void StopMovement() { velocity = {}; }

    void OnPress(Vec2) override { StopMovement(); }
    bool WantsDrag(Vec2 movement) const override;
    void OnDragStart(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnDragEnd() override;

private:
    /// Springs back if the content is out of its range.
    void Settle() { StartAnimating(); }
    bool Animate(float seconds) override;
    void JumpTo(int axis, float position);
    /// Where the content's transform may rest, in the viewport's space.
    Rect Range() const;
    /// How far beyond the range a position is, along the axes that scroll.
    Vec2 Overshoot(Vec2 position) const;
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    Vec2 ContentPosition() const { return content->GetTransform().LocalPosition(); }
    void MoveContent(Vec2 position);

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    Vec2 velocity;
    /// From the finger to the content, while a finger drags it.
    std::optional<Vec2> grip;
};

}  // namespace zarv
