/*
 * Keeps three clocks, advanced once a frame by `BeginFrame`, and cuts scaled time into fixed
 * steps. `NextFixedStep` is called until it returns false, and while it returns true `Delta` gives
 * the step's length.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <array>

#include "engine/core/static.h"

namespace zarv {
namespace {

struct Clocks {
    std::array<double, 3> now{};
    std::array<float, 3> delta{};
    std::int64_t frames = 0;
    double simulatedUntil = 0;
    float fixedStep = Time::kFixedStep;
    float scale = 1;
    bool inFixedStep = false;
};

Static<Clocks> clocks;

}  // namespace

float Time::Delta(Clock clock) {
    return clocks->inFixedStep ? clocks->fixedStep : clocks->delta[static_cast<int>(clock)];
}

double Time::Now(Clock clock) {
    return clocks->now[static_cast<int>(clock)];
}

std::int64_t Time::FrameCount() {
    return clocks->frames;
}

float Time::Scale() {
    return clocks->scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, which stops the scaled clock and with it the fixed steps.
    clocks->scale = std::max(0.f, scale);
}

float Time::FixedStep() {
    return clocks->fixedStep;
}

void Time::SetFixedStep(float seconds) {
    constexpr float kShortestStep = 0.0001f;
    // A step of 0 would leave `NextFixedStep` true for ever.
    clocks->fixedStep = std::max(kShortestStep, seconds);
}

void Time::BeginFrame(double realSeconds) {
    const double unscaled = std::min<double>(realSeconds, kLongestFrame);
    // In the order of `Clock`, whose value is the index. Two real seconds at scale 0.5 pass as
    // 1/6, 1/3 and 2.
    const std::array<double, 3> passed{unscaled * clocks->scale, unscaled, realSeconds};
    for (std::size_t clock = 0; clock < passed.size(); ++clock) {
        clocks->delta[clock] = static_cast<float>(passed[clock]);
        clocks->now[clock] += passed[clock];
    }
    ++clocks->frames;
}

bool Time::NextFixedStep() {
    // Time left over waits for later frames: 0.05 s at a step of 0.02 runs two steps and carries
    // 0.01.
    clocks->inFixedStep = clocks->simulatedUntil + clocks->fixedStep <= Now();
    if (clocks->inFixedStep) clocks->simulatedUntil += clocks->fixedStep;
    return clocks->inFixedStep;
}

}  // namespace zarv
