#pragma once

#include <cstddef>

namespace zarv {

/// What one frame asked of the graphics device.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;

    void CountCall(std::size_t triangleCount) {
        ++drawCalls;
        triangles += static_cast<int>(triangleCount);
    }
};

}  // namespace zarv
