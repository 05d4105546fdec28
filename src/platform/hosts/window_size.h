#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace zarv {

/// Reads a size such as "540x960". Throws `FormatError` for anything else, and for a size nothing could draw.
glm::ivec2 ParseWindowSize(std::string_view text);

}  // namespace zarv
