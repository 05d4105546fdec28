#pragma once

#include <ctime>

namespace zarv {

/// Runs from its making. On a busy machine the thread's processor time says more than the wall clock does.
class Stopwatch {
public:
    double WallSeconds() const { return Read(CLOCK_MONOTONIC) - wallStart; }
    double ProcessorSeconds() const { return Read(CLOCK_THREAD_CPUTIME_ID) - processorStart; }
    /// The processor time of all the process's threads, the graphics driver's among them.
    double ProcessSeconds() const { return Read(CLOCK_PROCESS_CPUTIME_ID) - processStart; }

    static double Read(clockid_t clock) {
        constexpr double kNanosecond = 1e-9;
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * kNanosecond;
    }

private:
    double processorStart = Read(CLOCK_THREAD_CPUTIME_ID);
    double processStart = Read(CLOCK_PROCESS_CPUTIME_ID);
    double wallStart = Read(CLOCK_MONOTONIC);
};

/// Times one frame on the wall clock and on the thread's processor time only. A frame is short and reading a clock is
/// not free, so it leaves the whole process's time, which is dearest to read, to the stopwatch above.
class FrameStopwatch {
public:
    double WallSeconds() const { return Stopwatch::Read(CLOCK_MONOTONIC) - wallStart; }
    double ProcessorSeconds() const { return Stopwatch::Read(CLOCK_THREAD_CPUTIME_ID) - processorStart; }

private:
    double processorStart = Stopwatch::Read(CLOCK_THREAD_CPUTIME_ID);
    double wallStart = Stopwatch::Read(CLOCK_MONOTONIC);
};

}  // namespace zarv
