#pragma once

#include "engine/render/sprite.h"

namespace zarv {

/// A square that tiles. Red is a net of caustics (the sprite's brightness, when there is one), green the slope of the
/// sand's ripples about 0.5, and blue and alpha two slow waves that make the net wobble.
Bitmap MakeFloorPattern(int size, const Sprite& caustics);

}  // namespace zarv
