#pragma once

#include "engine/navigation/footprint.h"
#include "engine/scene/object.h"

namespace zarv {

/// Takes a box or a disc out of the ground while it is enabled. Switching or moving it bakes the tiles under it again,
/// so it suits a gate and not a fish.
class NavigationObstacle : public Component {
public:
    void Describe(Fields& fields) override { fields("center", center)("size", size)("radius", radius); }
    void Validate() override;
    void OnEnable() override;
    void OnDisable() override;

    Footprint GetFootprint() const;

    /// Both are [x, z] in the object's space.
    Vec2 center{0};
    Vec2 size{0};
    /// Grows the box; with no size it gives a disc.
    float radius = 0;
};

}  // namespace zarv
