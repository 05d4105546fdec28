#pragma once

#include "engine/core/math.h"

namespace zarv {

/// Where the player is pushing the creature. The touch joystick implements it.
class ISteering {
public:
    virtual ~ISteering() = default;

    /// x to the right and y up the screen, at most 1 long; zero at rest.
    virtual Vec2 GetInput() const = 0;
    float Horizontal() const { return GetInput().x; }
    float Vertical() const { return GetInput().y; }
};

}  // namespace zarv
