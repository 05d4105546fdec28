#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time_span.h"

namespace zarv {

/// A calendar date and time of day, in ticks of 100 ns from 1 January of year 1. It carries no time zone: dates are
/// local unless they come from UtcNow or ToUniversalTime. Leaving the years 1 to 9999 throws OutOfRangeError.
class DateTime {
public:
    /// The game's one date form, whatever the device's locale.
    static constexpr std::string_view kPattern = "yyyy-MM-dd HH:mm:ss";

    /// The minimum date.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static DateTime FromTicks(std::int64_t ticks);
    static bool IsValidDate(int year, int month, int day);

    /// File times count ticks from 1 January 1601 UTC; both directions convert between that and local time.
    /// A file time that no date can hold is clamped, since it comes from a save. Dates before 1601 give 0.
    static DateTime FromFileTime(std::int64_t fileTime);
    std::int64_t ToFileTime() const;
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    constexpr std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// 0 is Sunday.
    int DayOfWeek() const;
    /// 1 is the first of January.
    int DayOfYear() const;
    /// Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }

    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    std::string ToString() const { return ToString(kPattern); }
    /// Writes the parts for runs of y, M, d, H, h, m, s and f; a backslash quotes the next character.
    std::string ToString(std::string_view pattern) const;

    /// Reads the game's form (also with a 'T', a fraction, no seconds or no time) and "M/d/yyyy h:mm:ss [AM|PM]".
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Reads only text that follows the pattern to the character.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    /// As TryParse, but throws FormatError.
    static DateTime Parse(std::string_view text);

    constexpr auto operator<=>(const DateTime&) const = default;
    /// A date beyond the calendar stops at its first or last moment, so that a wrong clock near either end of it
    /// gives a wait that never ends rather than an error.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    std::int64_t ticks = 0;
};

/// Where DateTime::Now comes from. It belongs to the host, so it keeps its time when the game restarts in process.
class WallClock {
public:
    /// Stands at the given time until advanced. Its local time is UTC.
    static void UseVirtual(DateTime now);
    static void UseSystem();
    /// Moves the virtual clock; the system clock moves by itself.
    static void Advance(double seconds);

    static DateTime UtcNow();
    /// How far local time is ahead of UTC at that moment.
    static TimeSpan UtcOffset(DateTime utc);
};

}  // namespace zarv
