/*
 * Evaluates a cubic through the keys, with tangents worked out afresh from neighbouring keys, and
 * reads and writes those keys as JSON. Evaluation divides by the time between keys, which is why
 * reading refuses times that do not rise.
 */
#include "engine/tween/curve.h"

#include <algorithm>

#include "engine/core/json.h"

namespace zarv {
namespace {

float Slope(Vec2 from, Vec2 to) {
    return (to.y - from.y) / (to.x - from.x);
}

/// The harmonic mean of the slopes on either side, which is what keeps the line from overshooting.
float TangentAt(const std::vector<Vec2>& keys, std::size_t index) {
    if (index == 0) return Slope(keys[0], keys[1]);
    const float before = Slope(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = Slope(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 6 / 4 = 1.5. Where the slope changes sign or one side is flat the
    // tangent is 0, so a peak stays at its key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().x) return keys.front().y;
    // Written as a negation so that NaN also ends here. Past this line there are at least two keys
    // and `time` lies between two of them.
    if (!(time < keys.back().x)) return keys.back().y;

    const std::size_t next = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; }) - keys.begin();
    const Vec2 from = keys[next - 1];
    const Vec2 to = keys[next];
    const float span = to.x - from.x;
    const float share = (time - from.x) / span;
    const float rest = 1 - share;
    const float bend = TangentAt(keys, next - 1) * rest - TangentAt(keys, next) * share;
    return from.y + (to.y - from.y) * share * share * (3 - 2 * share) + span * share * rest * bend;
}

void Curve::ReadJson(const Json& json) {
    ReadField(json, FieldOf(keys), {.strict = true});
    // Equal times count as out of order too, since Slope would divide by zero.
    const auto outOfOrder = [](Vec2 key, Vec2 next) { return next.x <= key.x; };
    if (std::ranges::adjacent_find(keys, outOfOrder) != keys.end()) throw FormatError("a curve's times must rise");
}

void Curve::WriteJson(Json& json) const {
    std::vector<Vec2> written = keys;
    WriteField(json, FieldOf(written));
}

}  // namespace zarv
