/*
 * Moves a value between two ends through a getter and a setter, with the ends settled by
 * `StartFrom` or `Begin` before `Apply` mixes them.
 */
#include "engine/tween/value_tween.h"

namespace zarv::detail {

void ValueTween::StartFrom(std::optional<TweenValue> value) {
    if (!value) {
        const TweenValue present = get();
        // With a present value of 10 and a relative end of 5, it runs from 15 to 10. Clearing the
        // flag keeps `Begin` from adding the offset again.
        value = std::exchange(settings.relative, false) ? TweenValue(present.parts + end.parts) : end;
        end = present;
    }
    start = value;
    set(*start);
}

double ValueTween::Begin() {
    if (!start) start = get();
    if (settings.relative) {
        end.parts += start->parts;
    } else if (shortestAngles) {
        const Vec3 from = start->As<Vec3>();
        const Vec3 to = end.As<Vec3>();
        // Going from 350 to 10 degrees, the end becomes 370.
        end = from + Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    }
    const glm::dvec4 change = end.parts - start->parts;
    // A single number fills all four parts, so a change of 3 would have a length of 6.
    const bool isOneNumber = change == glm::dvec4(change.x);
    return isOneNumber ? std::abs(change.x) : glm::length(change);
}

void ValueTween::Apply(float progress, int lap) {
    // From 10 to 20, half way through lap 2 gives a share of 2.5 and a value of 35.
    const double share = static_cast<double>(progress) + lap;
    set(share == 1 ? end : TweenValue(start->parts + (end.parts - start->parts) * share));
}

void ValueTween::Release() {
    get = {};
    set = {};
}

}  // namespace zarv::detail
