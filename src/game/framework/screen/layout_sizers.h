#pragma once

#include "engine/ui/layout_group.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Sizes the rectangle of a grid layout to the active children of a target, its own unless another is set.
class GridContentSizer : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    /// For that many rows; `center` also puts it in the middle of its parent.
    void CalculateSizeWidth(int heightCount = 1, bool center = false);
    void CalculateSizeHeight(int columnCount = kColumns);
    /// How many cells fit in a row of the grid.
    static int CalculateColumnCount(const GridLayout& grid);
    /// A fixed size for that many elements, whatever the grid says.
    void SetSize(int elementCount);

private:
    static constexpr int kColumns = 4;

    /// Sizes one axis for the elements in that many lines across it.
    void FitAxis(int axis, int lines);

    Ref<Transform> target;
    bool startRun = true;
    /// Moves it by half of its new size.
    bool changePosition = true;
};

/// Sets the height of a vertical layout to that of all its children, active or not; padding does not count.
class VerticalLayoutSizer : public RBehaviour {
public:
    void AdjustHeight();
};

}  // namespace zarv
