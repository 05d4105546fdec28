#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace zarv {

/// `Scaled` follows the time scale. `Unscaled` ignores it, but like `Scaled` skips long stalls and time away.
/// `Real` counts those too.
ZARV_ENUM(Clock, Scaled, Unscaled, Real);

/// The frame's time, in seconds.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A slower frame counts as this long.
    static constexpr float kLongestFrame = 1.f / 3;

    /// The length of this frame; inside a physics step, of that step.
    static float Delta(Clock clock = Clock::Scaled);
    /// Since the application started.
    static double Now(Clock clock = Clock::Scaled);
    static std::int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);
    /// The scaled length of a physics step: `kFixedStep` unless slow motion has shortened it.
    static float FixedStep();
    static void SetFixedStep(float seconds);

private:
    friend class Application;

    static void BeginFrame(double realSeconds);
    /// Enters the next physics step if one is due, and otherwise returns to the frame.
    static bool NextFixedStep();
};

}  // namespace zarv
