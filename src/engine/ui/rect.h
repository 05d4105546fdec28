#pragma once

#include "engine/core/fields.h"

namespace zarv {

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// `share` runs from (0, 0) at `min` to (1, 1) at `max`.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool Empty() const { return !(Width() > 0 && Height() > 0); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// Room along a rectangle's four edges. Content writes one number, [sides, top and bottom] or
/// [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    void ReadJson(const Json& json);
    void WriteJson(Json& json) const;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& outer) const { return {outer.min + Vec2(left, bottom), outer.max - Vec2(right, top)}; }
};

/// A part of a rectangle, in shares of it. Content writes [minX, minY, maxX, maxY] or a name: a point ("center",
/// "top", "left", "bottom-right", ...), an edge ("top-edge", "left-edge", ...), a middle line ("horizontal",
/// "vertical") or "fill".
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    void ReadJson(const Json& json);
    void WriteJson(Json& json) const;

    Vec2 Center() const { return (min + max) / 2.f; }
};

/// Which sides of its own rectangle a text or a layout sets to what it holds.
ZARV_ENUM(SizeFit, None = 0, Width = 1, Height = 2, Both = 3);

}  // namespace zarv
