#pragma once

#include <functional>
#include <vector>

#include "report.h"

namespace zarv {

/// Frames counted in rounds of a fixed time on the wall clock, a frame being the game's logic and its drawing, as a
/// player waits for them. A rate is the frames over the rounds' whole time, so that it and the time of a frame are
/// one measurement read both ways up; the bad end is the slowest round.
class FrameRounds {
public:
    /// Steps the game for that many rounds of that many wall seconds each, counting the frames of each.
    static FrameRounds Count(int rounds, double wallSecondsARound, const std::function<void()>& step);

    /// Frames a second: all the frames over all the time, and the slowest round's.
    Figure Rate() const;
    /// Milliseconds a frame on the wall clock and the process's processor: all the time over all the frames, and the
    /// slowest round's.
    Figure FrameMilliseconds() const;

private:
    struct Round {
        int frames = 0;
        double wallSeconds = 0;
        double processorSeconds = 0;
    };

    std::vector<Round> rounds;
};

}  // namespace zarv
