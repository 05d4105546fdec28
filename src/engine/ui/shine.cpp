/*
 * Keeps only the moment when playing began; progress is worked out from the unscaled clock when
 * asked for.
 */
#include "engine/ui/shine.h"

#include "engine/core/time.h"
#include "engine/scene/bound_call.h"

namespace zarv {

void Shine::Describe(Fields& fields) {
    fields("duration", duration)("loop", loop)("delay", delay)("playOnEnable", playOnEnable);
}

void Shine::DescribeOperations(Operations& operations) {
    operations("Play", this, &Shine::Play)("Stop", this, &Shine::Stop);
}

void Shine::OnEnable() {
    if (playOnEnable) Play();
}

void Shine::Play() {
    startedAt = Time::Now(Clock::Unscaled);
}

bool Shine::IsPlaying() const {
    // Elapsed reads startedAt, which therefore has to be checked first.
    return Enabled() && startedAt && (loop || Elapsed() < duration);
}

float Shine::Progress() const {
    if (!IsPlaying() || duration <= 0) return 0;
    // With 0.7 and 1.6 a round lasts 2.3 seconds: at 2.65 the remainder 0.35 gives 0.5.
    const float progress = std::fmod(Elapsed(), duration + delay) / duration;
    return progress < 1 ? progress : 0;
}

float Shine::Elapsed() const {
    return static_cast<float>(Time::Now(Clock::Unscaled) - *startedAt);
}

}  // namespace zarv
