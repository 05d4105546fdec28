/*
 * Sizes UI containers to fit their contents. For grids, the width and height calculations share
 * `FitAxis`, which counts active children and reads the cell measures from the grid, whereas
 * `SetSize` works from a given count and fixed measures. The vertical sizer adds up the actual
 * heights of its children instead.
 */
#include "game/framework/screen/layout_sizers.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/ui/rect_transform.h"

namespace zarv {
namespace {

constexpr int kAcross = 0;
constexpr int kDown = 1;
constexpr float kFixedWidth = 600;
constexpr float kFixedMargin = 50;
constexpr float kFixedRowHeight = 150;
constexpr Vec2 kCenter{0.5f};

// Rounds up so that a partly filled line still gets its room: 7 elements on 2 lines need 4 cells
// each. The casts come before the division, which would otherwise drop the half. `lines` must not
// be zero.
float CellsPerLine(std::ptrdiff_t elements, int lines) {
    return std::ceil(static_cast<float>(elements) / static_cast<float>(lines));
}

}  // namespace

void GridContentSizer::Describe(Fields& fields) {
    fields("target", target)("startRun", startRun)("changePosition", changePosition);
}

void GridContentSizer::OnStart() {
    if (startRun) CalculateSizeWidth();
}

void GridContentSizer::CalculateSizeWidth(int heightCount, bool center) {
    FitAxis(kAcross, heightCount);
    // Centring comes after `FitAxis`, so it replaces any position set there through
    // `changePosition`.
    if (!center) return;
    RectTransform& rect = RectTransform::Of(*this);
    rect.SetAnchors(kCenter, kCenter);
    rect.SetAnchoredPosition(Vec2(0));
}

void GridContentSizer::CalculateSizeHeight(int columnCount) {
    FitAxis(kDown, columnCount);
    RectTransform::Of(*this).SetWidth(kFixedWidth);
}

int GridContentSizer::CalculateColumnCount(const GridLayout& grid) {
    const float spacing = grid.Spacing().x;
    // A row of n cells has only n - 1 gaps, so one spacing is added to the width to give each cell
    // its own. With width 320, cells of 100 and spacing 10, 330 / 110 gives 3 columns.
    return Saturate<int>(std::floor((RectTransform::Of(grid).Width() + spacing) / (grid.CellSize().x + spacing)));
}

void GridContentSizer::SetSize(int elementCount) {
    // Each started row adds 150 to the margin of 50, so three rows make a height of 500.
    RectTransform::Of(*this).SetSize(
        {kFixedWidth, kFixedMargin + kFixedRowHeight * CellsPerLine(elementCount, kColumns)});
}

void GridContentSizer::FitAxis(int axis, int lines) {
    const auto isOn = [](const Transform* child) { return child->GetObject().ActiveSelf(); };
    // Inactive children are left out, so the size must be calculated again after children are
    // switched on or off.
    const float cells =
        CellsPerLine(std::ranges::count_if((target ? *target : GetTransform()).Children(), isOn), lines);
    const GridLayout& grid = Require<GridLayout>();
    RectTransform& rect = RectTransform::Of(*this);

    Vec2 size = rect.Size();
    // One spacing is taken off because the last cell has no gap after it. Four cells of 100 with
    // spacing 10 and a total padding of 20 give 20 + 440 - 10 = 450. The other axis keeps its
    // size.
    size[axis] = (grid.Padding().Total() + cells * (grid.CellSize() + grid.Spacing()) - grid.Spacing())[axis];
    rect.SetSize(size);
    if (!changePosition) return;
    Vec3 position = GetTransform().LocalPosition();
    // The position follows the new size on the same axis only: a size of 450 gives 225.
    position[axis] = size[axis] / 2;
    GetTransform().SetLocalPosition(position);
}

void VerticalLayoutSizer::AdjustHeight() {
    const float spacing = Require<VerticalLayout>().Spacing();
    // Starting one spacing below zero cancels the extra gap that the loop adds. Three children of
    // 100 with spacing 10 give -10 + 330 = 320.
    float height = -spacing;
    for (const Transform* child : GetTransform().Children()) height += RectTransform::Of(*child).Height() + spacing;
    RectTransform::Of(*this).SetHeight(height);
}

}  // namespace zarv
