/*
 * Splits a time into shrinking parts and plays one scale punch for each of them, in turn.
 */
#include "game/app/services/duration_helper.h"

#include "engine/tween/transform_tweens.h"

namespace zarv {

std::vector<float> DurationHelper::DivideTimeDescending(float totalTime, int count) {
    // The sum 1 + 2 + ... + count. For 3 punches in 6 seconds it is 6, which gives 3, 2 and 1
    // seconds. A count of 0 gives no durations.
    const auto shares = static_cast<float>(count) * static_cast<float>(count + 1) / 2;
    std::vector<float> durations;
    for (int share = count; share > 0; --share) durations.push_back(static_cast<float>(share) / shares * totalTime);
    return durations;
}

Task<> DurationHelper::DOPunchScaleTimes(Ref<Transform> target, Vec3 punch, float totalTime, int count,
                                         Action onPunchStart, Action onPunchComplete) {
    constexpr int kVibrato = 1;
    for (const float duration : DivideTimeDescending(totalTime, count)) {
        if (onPunchStart) onPunchStart();
        co_await tween::PunchScale(target, punch, duration, kVibrato);
        // The transform may go away during the wait; the completion handler is then skipped.
        if (!target) co_return;
        if (onPunchComplete) onPunchComplete();
    }
}

}  // namespace zarv
