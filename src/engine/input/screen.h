#pragma once

#include "engine/core/math.h"

namespace zarv {

/// The window's drawable area. A *screen point* is in pixels from its bottom left, y up, as in the UI; a *pixel*
/// counts from its top left, as hosts and pictures do.
class Screen {
public:
    /// What screens are laid out for.
    static constexpr Vec2 kReferenceSize{1080, 1920};

    static glm::ivec2 Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    /// For the host. A side is at least one pixel.
    static void SetSize(glm::ivec2 size);

    /// Pixels to a reference unit: the largest scale at which the reference size fits.
    static float Scale();
    /// Turns a pixel into a screen point, and back.
    static Vec2 Flip(Vec2 point) { return {point.x, static_cast<float>(Height()) - point.y}; }
};

}  // namespace zarv
