#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace zarv {

/// Measures processor work for diagnostics, from its construction until it is disposed. No game rule may read it.
class DisposableStopwatch {
public:
    void Dispose() { end = end.value_or(Timer::now()); }

    std::int64_t ElapsedMilliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(end.value_or(Timer::now()) - start).count();
    }

private:
    using Timer = std::chrono::steady_clock;

    Timer::time_point start = Timer::now();
    std::optional<Timer::time_point> end;
};

}  // namespace zarv
