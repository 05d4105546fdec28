#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace zarv {

/// Reports a mouse, touch or key event to `Input`, and ignores any other. The left mouse button is a finger.
/// `windowSize` is in the points that the mouse is measured in.
void ReportInputEvent(const SDL_Event& event, glm::ivec2 windowSize);

}  // namespace zarv
