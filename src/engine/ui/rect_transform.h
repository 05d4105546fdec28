#pragma once

#include <array>
#include <optional>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/ui/rect.h"

namespace zarv {

/// An object's rectangle, hung from anchors in the rectangle above it; y is up. The object's transform stands at the
/// pivot, so moving the one moves the other. On a screen canvas, world positions are screen points.
///
/// In content, `"rect": {"anchor": "top-left", "at": [20, -20], "size": [300, 80]}`. The pivot follows the anchor
/// unless it is given. Along an axis on which it stretches, "margin" counts in place of the size. Without an anchor,
/// one with a size and no margin is centred, and any other fills its parent.
class RectTransform final : public Component {
public:
    static constexpr int kOrder = -900;

    /// Its size or its pivot has changed.
    Event<> OnChanged;

    /// The object's rectangle; one that fills the parent is added when it has none.
    static RectTransform& Of(const SceneEntity& entity);

    void Describe(Fields& fields) override;
    void OnAssemble() override;
    void OnEnable() override { Refresh(); }
    void OnParentChanged() override;

    Vec2 AnchorMin() const { return GetAnchors().min; }
    Vec2 AnchorMax() const { return GetAnchors().max; }
    Vec2 Pivot() const { return pivot.value_or(Vec2(0.5f)); }
    /// These keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger it is than the space between its anchors: its size, where they coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    /// From the lower anchors to the bottom left corner, and from the upper ones to the top right.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return AnchorSpan() + sizeDelta; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// These grow it around its pivot and keep its anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({sizeDelta.x, height - AnchorSpan().y}); }
    void FitTo(Vec2 size, SizeFit sides);

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// For a rectangle on a screen canvas.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

private:
    Anchors GetAnchors() const { return anchors.value_or(Anchors{Vec2(0), Vec2(1)}); }
    Rect ParentRect() const;
    /// The nearest rectangle above, or null; found again only once the way up to it has changed.
    const RectTransform* Above() const;
    Vec2 AnchorSpan() const;
    Vec2 FindAnchorPoint() const;
    /// Follows the anchors, and tells all who depend on the rectangle when it has changed.
    void Refresh();
    void AnnounceChange();
    static void RefreshBelow(const Transform& parent);

    std::optional<Anchors> anchors;
    std::optional<Vec2> pivot;
    Vec2 sizeDelta;
    /// Where the anchors were in the parent's space when the transform last followed them.
    Vec2 anchorPoint;
    /// As content gives them; assembling moves them into the transform and the size delta.
    Vec2 at;
    Insets margin;

    Rect announced;
    Ref<Transform> knownParent;
    /// What `Above` found, with the shape of the object where its search stopped (that rectangle's, or the root's):
    /// a rectangle that comes or goes on the way, or a move of this or of anything between, changes that shape.
    mutable Ref<const RectTransform> above;
    mutable Ref<const Transform> aboveTop;
    mutable std::uint64_t aboveTopShape = 0;
};

}  // namespace zarv
