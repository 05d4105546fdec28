#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace zarv {

/// Three numbers from 0 to 1 that look random and depend only on the arguments. Drawing must not touch the game's
/// random source, or a game would play differently for being watched.
inline Vec3 ScatterHash(std::uint32_t first, std::uint32_t second = 0) {
    glm::uvec3 state = glm::uvec3(first, second, first ^ second) * 1664525u + 1013904223u;
    for (int round = 0; round < 2; ++round) {
        state.x += state.y * state.z;
        state.y += state.z * state.x;
        state.z += state.x * state.y;
        state ^= state >> 16u;
    }
    return Vec3(state & 0xffffu) / 65536.0f;
}

}  // namespace zarv
