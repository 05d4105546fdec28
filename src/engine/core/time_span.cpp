/*
 * Makes spans from fractional units, writes them by pattern and reads them back from text.
 * Everything is held as one signed count of ticks. Writing takes the parts without their signs, so
 * the sign is handled once for the whole span, both in `ToString` and in `Parse`.
 */
#include "engine/core/time_span.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/numbers.h"
#include "engine/core/time_pattern.h"

namespace zarv {
namespace {

/// Small enough that adding a span to a span or to a date cannot overflow.
constexpr double kMaxTicks = 4.5e18;

TimeSpan Scaled(double amount, std::int64_t ticksPerUnit) {
    // Clamped while still a double, before the conversion to an integer. 1.5 seconds gives
    // 15,000,000 ticks, and two spans at the limit add up to 9.0e18, which 64 bits still hold.
    const double ticks = std::clamp(amount * static_cast<double>(ticksPerUnit), -kMaxTicks, kMaxTicks);
    return TimeSpan::FromTicks(Saturate<std::int64_t>(RoundHalfEven(ticks)));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Scaled(milliseconds, kTicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Scaled(seconds, kTicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Scaled(minutes, kTicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return Scaled(hours, kTicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return Scaled(days, kTicksPerDay);
}

std::string TimeSpan::ToString() const {
    // The minus is no field letter, so it passes through the pattern as a literal. Minus 90
    // minutes has the parts -1 and -30 and is written "-01:30:00".
    std::string pattern = ticks < 0 ? "-" : "";
    pattern += Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss";
    if (ticks % kTicksPerSecond != 0) pattern += ".fffffff";
    return ToString(pattern);
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    std::string text;
    for (const auto [letter, width] : detail::SplitPattern(pattern, "dhmsf")) {
        // The width is a minimum: 12 days under a single d still gives "12".
        const auto padded = [width](int part) { return fmt::format("{:0{}}", std::abs(part), width); };
        // A literal has width 0 and goes to the default, even when it is a quoted d or h.
        switch (width == 0 ? '\0' : letter) {
            case 'd': text += padded(Days()); break;
            case 'h': text += padded(Hours()); break;
            case 'm': text += padded(Minutes()); break;
            case 's': text += padded(Seconds()); break;
            case 'f': text += detail::FractionDigits(ticks, width); break;
            default: text += letter;
        }
    }
    return text;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    detail::TimeReader reader(text);
    const bool negative = reader.Take('-');
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::int64_t fraction = 0;
    // The first number may be hours or days, and only a dot after it tells: "1.02:03:04" reads 1
    // as hours, then moves it to days and reads 02 as the hours.
    bool valid = reader.TakeNumber(hours, 1, 6);
    if (valid && reader.Take('.')) {
        days = hours;
        valid = reader.TakeNumber(hours, 1, 2);
    }
    // Stops at the first part that does not match. A dot after the seconds needs at least one
    // digit, and text left over makes the whole invalid.
    valid = valid && reader.Take(':') && reader.TakeNumber(minutes, 2, 2) && reader.Take(':') &&
            reader.TakeNumber(seconds, 2, 2) && (!reader.Take('.') || reader.TakeFraction(fraction)) && reader.AtEnd();
    if (!valid) throw FormatError(fmt::format("'{}' is not a time span", text));
    // The sign goes on the full sum, fraction included: "-00:00:01.5" gives -15,000,000 ticks.
    const TimeSpan span = TimeSpan(days, hours, minutes, seconds) + FromTicks(fraction);
    return negative ? -span : span;
}

}  // namespace zarv
