/*
 * Turns a group's active children into placed rectangles. `UpdateLayout` gathers them, hands them
 * with the padded room to the subclass's `Arrange`, then fits the group's own rectangle to the
 * size that comes back. Both versions of `Arrange` work out a block, align it in the room and set
 * each child down through `Place`. Fitting comes last, and a changed size comes back through
 * `OnResized` as a request for another layout.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace zarv {
namespace {

// Keeps a column that fits exactly from being lost when the division lands a hair below a whole
// number.
constexpr float kRoundingSlack = 0.01f;

float GrowthOf(const RectTransform& child) {
    const auto* element = child.Find<LayoutElement>();
    return element ? element->grow : 0;
}

}  // namespace

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding)("align", align)("fit", fit);
}

// Calls `UpdateLayout` directly, so it needs no pending request. The second flush follows because
// resizing the children or the group can raise new requests.
void LayoutGroup::Rebuild() {
    FlushLayout();
    UpdateLayout();
    FlushLayout();
}

void LayoutGroup::RequestAround(const Transform& child) {
    if (auto* layout = child.Parent() ? child.Parent()->Find<LayoutGroup>() : nullptr) layout->RequestLayout();
}

void LayoutGroup::UpdateLayout() {
    std::vector<RectTransform*> children;
    for (const Transform* child : GetTransform().Children()) {
        auto* rect = child->Find<RectTransform>();
        const auto* element = child->Find<LayoutElement>();
        if (rect && child->GetObject().ActiveSelf() && !(element && element->ignore)) children.push_back(rect);
    }
    const Vec2 taken = Arrange(children, padding.Inside(GetRect().LocalRect()));
    GetRect().FitTo(taken + padding.Total(), fit);
}

// The spare room is shared out by the centre of `align`: 40 spare at 0.5 puts 20 before the block.
// A block larger than the room overhangs it in the same shares.
Rect LayoutGroup::Aligned(Vec2 size, const Rect& room) const {
    const Vec2 corner = room.min + (room.Size() - size) * align.Center();
    return {corner, corner + size};
}

// `place` is in the parent's local space, so the child must have a parent. Both anchors go to one
// point, which makes the size delta the size itself.
void LayoutGroup::Place(RectTransform& child, const Rect& place) {
    const Vec2 topLeft(0, 1);
    const Rect parent = RectTransform::Of(*child.GetTransform().Parent()).LocalRect();
    child.SetAnchors(topLeft, topLeft);
    child.SetSizeDelta(place.Size());
    child.SetAnchoredPosition(place.At(child.Pivot()) - parent.At(topLeft));
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing)("stretch", stretch);
}

Vec2 LineLayout::Arrange(const std::vector<RectTransform*>& children, const Rect& room) {
    if (children.empty()) return {};
    const int across = 1 - axis;
    float fixedLength = spacing * static_cast<float>(children.size() - 1);
    float totalGrowth = 0;
    for (const RectTransform* child : children) {
        totalGrowth += GrowthOf(*child);
        // Growing children add no length of their own, or the size from the last pass would eat
        // into the room to be shared.
        if (GrowthOf(*child) <= 0) fixedLength += child->Size()[axis];
    }
    // In a room of 300 with spacing 10, one child of 80 and two that grow by 1 and 3, the fixed
    // length is 100 and the spare 200, shared as 50 and 150.
    const float spare = totalGrowth > 0 ? std::max(room.Size()[axis] - fixedLength, 0.f) : 0;

    Vec2 taken;
    taken[axis] = fixedLength + spare;
    const Rect line = Aligned(taken, room);
    float advance = 0;
    for (RectTransform* child : children) {
        Vec2 size = child->Size();
        if (GrowthOf(*child) > 0) size[axis] = spare * GrowthOf(*child) / totalGrowth;
        if (stretch) size[across] = room.Size()[across];
        Vec2 corner = Aligned(size, room).min;
        // The aligned corner serves only the cross axis. Along the line, a row runs right from its
        // left end, while a column runs down from its top because y is up.
        corner[axis] = axis == 0 ? line.min.x + advance : line.max.y - advance - size.y;
        Place(*child, {corner, corner + size});
        advance += size[axis] + spacing;
        taken[across] = std::max(taken[across], size[across]);
    }
    return taken;
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize)("spacing", spacing)("columns", columns);
}

Vec2 GridLayout::Arrange(const std::vector<RectTransform*>& children, const Rect& room) {
    if (children.empty()) return {};
    const int count = static_cast<int>(children.size());
    const Vec2 pitch = cellSize + spacing;
    // The last cell needs no spacing after it, so one spacing is added to the room first: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110, three columns.
    const int fitting = Saturate<int>((room.Width() + spacing.x + kRoundingSlack) / pitch.x);
    const int perRow = std::clamp(columns > 0 ? columns : fitting, 1, count);
    // Rounds the rows up, so 7 children in threes take 3 rows, and drops the spacing after the
    // last cell.
    const Vec2 taken = Vec2(perRow, (count + perRow - 1) / perRow) * pitch - spacing;
    const Vec2 topLeft = Aligned(taken, room).At({0, 1});
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = topLeft + Vec2(i % perRow, -(i / perRow)) * pitch - Vec2(0, cellSize.y);
        Place(*children[i], {corner, corner + cellSize});
    }
    return taken;
}

}  // namespace zarv
