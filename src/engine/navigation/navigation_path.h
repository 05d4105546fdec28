#pragma once

#include <vector>

#include "engine/core/math.h"

namespace zarv {

enum class PathStatus {
    Complete,
    /// Ends as near to the destination as the ground allows.
    Partial,
    /// The start or the destination is nowhere near the ground.
    Invalid,
};

struct NavigationPath {
    /// From the start to the end, both included, at the height of the ground.
    std::vector<Vec3> corners;
    PathStatus status = PathStatus::Invalid;

    float Length() const {
        float length = 0;
        for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
        return length;
    }
};

}  // namespace zarv
