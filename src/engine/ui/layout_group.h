#pragma once

#include "engine/ui/widget.h"

namespace zarv {

/// Tells the layout above how to treat this child.
class LayoutElement final : public Widget {
public:
    void Describe(Fields& fields) override { fields("ignore", ignore)("grow", grow); }

    /// The layout leaves it where its own anchors put it.
    bool ignore = false;
    /// Above 0, its length along a row or column is this share of the room that the others leave.
    float grow = 0;
};

/// Places its active children whenever they or its own rectangle change. Children keep their own sizes unless the
/// layout says otherwise.
class LayoutGroup : public Widget {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { RequestLayout(); }
    void OnChildrenChanged() override { RequestLayout(); }
    void OnResized() override { RequestLayout(); }

    const Insets& Padding() const { return padding; }
    /// Lays out at once, even while switched off.
    void Rebuild();
    /// Asks for the layout that holds `child`, if there is one.
    static void RequestAround(const Transform& child);

protected:
    /// Returns the size that the children take together.
    virtual Vec2 Arrange(const std::vector<RectTransform*>& children, const Rect& room) = 0;
    /// Where a block of that size stands in the room.
    Rect Aligned(Vec2 size, const Rect& room) const;
    static void Place(RectTransform& child, const Rect& place);

private:
    void UpdateLayout() override;

    Insets padding;
    Anchors align;
    SizeFit fit = SizeFit::None;
};

/// A row or a column.
class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    float Spacing() const { return spacing; }

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    Vec2 Arrange(const std::vector<RectTransform*>& children, const Rect& room) override;

    int axis;
    float spacing = 0;
    /// Gives every child the layout's whole breadth.
    bool stretch = false;
};

/// Left to right; "row" in content.
class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// Top to bottom; "column" in content.
class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

/// Equal cells, in rows from the top; "grid" in content.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    Vec2 CellSize() const { return cellSize; }
    Vec2 Spacing() const { return spacing; }

private:
    Vec2 Arrange(const std::vector<RectTransform*>& children, const Rect& room) override;

    Vec2 cellSize{100};
    Vec2 spacing;
    /// 0 for as many as fit.
    int columns = 0;
};

}  // namespace zarv
