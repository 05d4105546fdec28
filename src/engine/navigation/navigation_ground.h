#pragma once

#include "engine/navigation/ground_shape.h"

namespace zarv {

/// Flat ground at its object's height on which agents may move. The areas of all grounds merge, and the cut-outs of
/// any ground are taken out of them all. It counts from the next `NavigationSurface::Build` on.
class NavigationGround : public Component {
public:
    void Describe(Fields& fields) override { fields("areas", areas)("cutOuts", cutOuts); }

    std::vector<GroundShape> areas;
    std::vector<GroundShape> cutOuts;
};

}  // namespace zarv
