#pragma once

#include <vector>

#include "engine/core/math.h"

namespace zarv {

struct ShakeOptions;

/// An offset that swings through a row of turning points, from zero back to zero.
class Oscillation {
public:
    static Oscillation Punch(Vec3 punch, float seconds, int vibrato, float elasticity);
    static Oscillation Shake(Vec3 strength, float seconds, const ShakeOptions& options);

    Vec3 At(float progress) const;

private:
    std::vector<Vec3> turns{Vec3(0)};
};

}  // namespace zarv
