#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/transform.h"

namespace zarv {

class DurationHelper {
public:
    /// `count` durations that add up to the total and shrink by equal steps.
    static std::vector<float> DivideTimeDescending(float totalTime, int count);
    /// Punches the scale that many times, faster and faster. It stops with the transform.
    static Task<> DOPunchScaleTimes(Ref<Transform> target, Vec3 punch, float totalTime, int count,
                                    Action onPunchStart = {}, Action onPunchComplete = {});
};

}  // namespace zarv
