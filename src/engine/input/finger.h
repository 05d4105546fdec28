#pragma once

#include "engine/input/screen.h"

namespace zarv {

/// One touch, from down to up. Its positions are screen points: pixels from the bottom left, y up. To follow a
/// finger, keep its `id`.
struct Finger {
    int id = 0;
    Vec2 screenPosition;
    Vec2 startScreenPosition;
    /// It came down on a control, or on a picture that blocks touches.
    bool startedOverUi = false;
    /// It was taken away rather than lifted, so it clicks nothing.
    bool cancelled = false;

    Vec2 SwipeDelta() const { return screenPosition - startScreenPosition; }
    /// In reference units, the same on any screen.
    Vec2 ScaledSwipeDelta() const { return SwipeDelta() / Screen::Scale(); }
};

}  // namespace zarv
