#pragma once

#include <optional>

#include "engine/navigation/footprint.h"
#include "engine/scene/object.h"

namespace zarv {

/// A flat shape as content writes it. It gives exactly one of `disc`, `box`, `corridor` and `polygon`; points are
/// [x, z] in its object's space.
struct GroundShape {
    /// The centre; `radius` gives the size.
    std::optional<Vec2> disc;
    /// The centre; `size` and `angle` give the rest.
    std::optional<Vec2> box;
    /// The middle line; `width` gives the size.
    std::vector<Vec2> corridor;
    std::vector<Vec2> polygon;

    /// Grows any shape by that much and rounds its corners.
    float radius = 0;
    float width = 0;
    Vec2 size{0};
    /// Degrees, clockwise seen from above, like an object's turn about y.
    float angle = 0;

    void Describe(Fields& fields);
    void Validate() const;

    Footprint Place(const Transform& transform, bool blocks) const;
};

}  // namespace zarv
