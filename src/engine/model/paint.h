#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/model/surface.h"

namespace zarv {

class Fields;

/// What a coat of paint is measured along: a coordinate, the distance from the x = 0 plane (`Side`) or from the y axis
/// (`Radius`), the way from a shape's start to its end (`Along`), or how far a face looks upward (`Up`, -1 to 1).
ZARV_ENUM(PaintAxis, X, Y, Z, Side, Radius, Along, Up);

/// One coat. With no `fade`, `band` or `spots` it covers everything.
struct Paint {
    PaintAxis axis = PaintAxis::Y;

    /// Absent at the first value and full at the second.
    std::optional<Vec2> fade;

    /// Covers the range with sharp edges, `count` times, `every` so far.
    std::optional<Vec2> band;
    int count = 1;
    float every = 0;

    /// So many dots on whatever faces upward.
    int spots = 0;
    float radius = 0.05f;
    int seed = 1;

    std::optional<Color> color;
    /// Multiplies the colour: below 1 darkens.
    float shade = 1;
    std::optional<float> sway;
    std::optional<float> glow;
    std::optional<float> tint;

    void Describe(Fields& fields);
    void ApplyTo(Surface& surface) const;
};

}  // namespace zarv
