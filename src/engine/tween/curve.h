#pragma once

#include <vector>

#include "engine/core/fields.h"

namespace zarv {

/// A smooth line through keys of (time, value) that never overshoots them and is level beyond its ends; two keys give
/// a straight line. Content writes it as [[0, 0], [0.7, 1.2], [1, 1]].
struct Curve {
    /// In order of time.
    std::vector<Vec2> keys;

    bool Empty() const { return keys.empty(); }
    /// The last key's time.
    float Duration() const { return keys.empty() ? 0 : keys.back().x; }
    /// 0 when there are no keys.
    float Evaluate(float time) const;

    void ReadJson(const Json& json);
    void WriteJson(Json& json) const;
};

}  // namespace zarv
