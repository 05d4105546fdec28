/*
 * Builds scale animations that overshoot and then settle, each from two tweens. The task versions
 * start the second tween from the completion of the first and wait for the first alone, while the
 * sequence version holds both in one `Sequence`.
 */
#include "game/framework/extensions/tween_extensions.h"

namespace zarv::inline Calvane::inline Extensions::inline RExtensionsTween {

Task<> DoScalePunch(Ref<Transform> transform, Vec3 startScale, float punchAmount, float delay, float punchTime,
                    float returnTime, Action onComplete) {
    // Captures by copy because this function returns before the callback runs, when references to
    // its parameters would dangle.
    const auto settle = [=] { tween::Scale(transform, startScale, returnTime).OnComplete(onComplete); };
    return tween::Scale(transform, startScale * punchAmount, punchTime).Delay(delay).OnComplete(settle).Wait();
}

Task<> DoScalePunch(Ref<Transform> transform, float punchAmount, float delay, float punchTime, float returnTime,
                    Action onComplete) {
    return DoScalePunch(transform, Vec3(1), punchAmount, delay, punchTime, returnTime, std::move(onComplete));
}

Task<> DoScalePunchFromZero(Ref<Transform> transform, float punchAmount, float scaleTime, float returnTime, float delay,
                            Action onComplete) {
    const auto settle = [=] { tween::Scale(transform, 1, returnTime).OnComplete(onComplete); };
    // With the defaults the scale goes from 0 to 1.1 in 0.5 seconds, where the task ends, and is
    // back at 1 after 0.6.
    return tween::Scale(transform, punchAmount, scaleTime).From(0).Delay(delay).OnComplete(settle).Wait();
}

Sequence DoScalePunchFromZeroSequence(Ref<Transform> transform, float punchAmount, float targetAmount, float scaleTime,
                                      float returnTime, float delay, Action onComplete) {
    // The callback is appended last, so it runs after both tweens.
    return Sequence(&*transform)
        .Append(tween::Scale(transform, punchAmount, scaleTime).From(0).Delay(delay))
        .Append(tween::Scale(transform, targetAmount, returnTime))
        .AppendCallback(std::move(onComplete));
}

}  // namespace zarv::inline Calvane::inline Extensions::inline RExtensionsTween
