#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zarv {

inline Vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Four values from 0 to 1, as the bytes that a shader reads back as such.
inline glm::u8vec4 PackUnit(Vec4 values) {
    return glm::u8vec4(glm::clamp(values, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace zarv
