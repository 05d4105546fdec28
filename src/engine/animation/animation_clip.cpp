/*
 * Samples keyframed tracks into offsets from a part's rest pose, and blends or stacks those
 * offsets. SecondsAt turns a count of lengths played into the clip's time, which is the kind of
 * time that Sample takes. Sampling searches the keys by halves, so it relies on the order that
 * Validate checks.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace zarv {
namespace {

float TimeOf(const Vec4& key) {
    return key.x;
}

Vec3 ValueOf(const Vec4& key) {
    return {key.y, key.z, key.w};
}

Vec3 SampleKeys(const std::vector<Vec4>& keys, float seconds, bool linear, Vec3 rest) {
    if (keys.empty()) return rest;
    // The first key later than the moment. The key before it is at or before the moment, so the
    // two times differ and the share never divides by zero, even with duplicate keys.
    const auto after = std::ranges::upper_bound(keys, seconds, {}, TimeOf);
    if (after == keys.begin()) return ValueOf(keys.front());
    if (after == keys.end()) return ValueOf(keys.back());

    const Vec4& before = *std::prev(after);
    const float share = InverseLerp(TimeOf(before), TimeOf(*after), seconds);
    // Easing turns a share of 0.25 into about 0.16.
    return Lerp(ValueOf(before), ValueOf(*after), linear ? share : glm::smoothstep(0.f, 1.f, share));
}

}  // namespace

PoseOffset PoseOffset::BlendedWith(const PoseOffset& other, float share) const {
    return {Lerp(position, other.position, share), Lerp(degrees, other.degrees, share),
            Lerp(scale, other.scale, share)};
}

void PoseOffset::Add(const PoseOffset& other) {
    position += other.position;
    degrees += other.degrees;
    // Scales multiply, so the rest value of 1 changes nothing.
    scale *= other.scale;
}

void AnimationTrack::Describe(Fields& fields) {
    fields("path", path)("position", position)("rotation", rotation)("scale", scale)("linear", linear);
}

void AnimationTrack::Validate() const {
    for (const std::vector<Vec4>* keys : {&position, &rotation, &scale}) {
        if (!std::ranges::is_sorted(*keys, {}, TimeOf)) throw ContentError("keys must be in order of time");
    }
}

PoseOffset AnimationTrack::Sample(float seconds) const {
    const PoseOffset rest;
    return {SampleKeys(position, seconds, linear, rest.position), SampleKeys(rotation, seconds, linear, rest.degrees),
            SampleKeys(scale, seconds, linear, rest.scale)};
}

void AnimationClip::Describe(Fields& fields) {
    fields("length", length)("loop", loop)("tracks", tracks);
}

void AnimationClip::Validate() const {
    if (length <= 0) throw ContentError("a clip's length must be above 0");
}

float AnimationClip::SecondsAt(float normalizedTime) const {
    // With a length of 2, 1.25 gives 0.5 s when looping and 2 s otherwise; exactly 1 loops back to
    // 0.
    return length * (loop ? glm::fract(normalizedTime) : Clamp01(normalizedTime));
}

}  // namespace zarv
