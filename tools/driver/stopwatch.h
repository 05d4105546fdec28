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

private:
    static double Read(clockid_t clock) {
        constexpr double kNanosecond = 1e-9;
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * kNanosecond;
    }

    double processorStart = Read(CLOCK_THREAD_CPUTIME_ID);
    double processStart = Read(CLOCK_PROCESS_CPUTIME_ID);
    double wallStart = Read(CLOCK_MONOTONIC);
};

}  // namespace zarv
