#pragma once

#include <string>

namespace zarv {

/// Durations in seconds as timers show them. Fractions of a second are dropped.
class TimeFormatter {
public:
    /// The two largest units: "1D. 1H.", "1H. 0M." or "0M. 59S.".
    static std::string FormatTime(double seconds);
    /// Three units: "1D. 1H. 1M." or "0H. 1M. 1S.".
    static std::string FormatRWTime(double seconds);
    /// The same three as "01:01:01".
    static std::string FormatUnitTime(double seconds);
};

}  // namespace zarv
