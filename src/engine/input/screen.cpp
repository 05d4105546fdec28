/*
 * Keeps the drawable size, which starts at half the reference, 540 by 960, until the host sets it;
 * Scale is derived from it on each call.
 */
#include "engine/input/screen.h"

#include "engine/core/static.h"

namespace zarv {
namespace {

Static<glm::ivec2> screenSize{[] { return glm::ivec2(Screen::kReferenceSize / 2.f); }};

}  // namespace

glm::ivec2 Screen::Size() {
    return *screenSize;
}

void Screen::SetSize(glm::ivec2 size) {
    *screenSize = glm::max(size, 1);
}

float Screen::Scale() {
    // For 1080 by 2400 the scales are 1 and 1.25, so the width decides and the result is 1.
    const Vec2 scales = Vec2(Size()) / kReferenceSize;
    return std::min(scales.x, scales.y);
}

}  // namespace zarv
