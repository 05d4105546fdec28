/*
 * Collects impulses from all sources in one shared list and sums them into a single camera offset.
 * Each impulse copies its source's settings when it is generated, so later changes to the source
 * do not alter a running shake.
 */
#include "engine/camera/impulse_source.h"

#include "engine/core/static.h"
#include "engine/core/time.h"

namespace zarv {
namespace {

/// The two axes swing at different rates, so that the shake is no straight line.
constexpr float kSidewaysRate = 0.73f;

struct Impulse {
    double start;
    float duration;
    float amplitude;
    float frequency;
};

Static<std::vector<Impulse>> impulses;

}  // namespace

Vec3 ImpulseSource::Displacement() {
    // Dropping spent impulses first keeps the fade below from turning negative, and removes those
    // of zero duration before the division.
    std::erase_if(*impulses, [](const Impulse& impulse) { return Time::Now() - impulse.start >= impulse.duration; });
    Vec3 sum(0);
    for (const Impulse& impulse : *impulses) {
        const auto age = static_cast<float>(Time::Now() - impulse.start);
        const float angle = 2 * kPi * impulse.frequency * age;
        // Fades in a straight line: an amplitude of 0.2 is down to 0.1 halfway through.
        const float strength = impulse.amplitude * (1 - age / impulse.duration);
        sum += strength * Vec3(std::sin(angle * kSidewaysRate), std::sin(angle), 0);
    }
    return sum;
}

void ImpulseSource::Describe(Fields& fields) {
    fields("duration", duration)("amplitude", amplitude)("frequency", frequency);
}

void ImpulseSource::GenerateImpulse(float force) const {
    impulses->push_back({Time::Now(), duration, amplitude * force, frequency});
}

}  // namespace zarv
