/*
 * Splits a number of seconds into days, hours, minutes and seconds, then picks the units to show
 * by the largest one that is not zero. The formats share one split and differ in their units and
 * pattern.
 */
#include "game/app/services/time_formatter.h"

#include "engine/core/format.h"
#include "engine/core/numbers.h"

namespace zarv {

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

struct Duration {
    // Saturate keeps a value too large for an int at the limit of its range.
    explicit Duration(double totalSeconds) : total(Saturate<int>(totalSeconds)) {}

    // Must stay the first member, since the others are computed from it in order of declaration.
    // 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds.
    int total;
    int days = total / kDay;
    int hours = total % kDay / kHour;
    int minutes = total % kHour / kMinute;
    int seconds = total % kMinute;
};

}  // namespace

std::string TimeFormatter::FormatTime(double seconds) {
    const Duration time(seconds);
    if (time.days > 0) return Format("{0}D. {1}H.", time.days, time.hours);
    if (time.hours > 0) return Format("{0}H. {1}M.", time.hours, time.minutes);
    return Format("{0}M. {1}S.", time.minutes, time.seconds);
}

std::string TimeFormatter::FormatRWTime(double seconds) {
    const Duration time(seconds);
    if (time.days > 0) return Format("{0}D. {1}H. {2}M.", time.days, time.hours, time.minutes);
    return Format("{0}H. {1}M. {2}S.", time.hours, time.minutes, time.seconds);
}

std::string TimeFormatter::FormatUnitTime(double seconds) {
    constexpr std::string_view kPattern = "{0:D2}:{1:D2}:{2:D2}";
    const Duration time(seconds);
    // From one day on the fields shift by a unit: 93784 and 3723 seconds both show "01:02:03".
    if (time.days > 0) return Format(kPattern, time.days, time.hours, time.minutes);
    return Format(kPattern, time.hours, time.minutes, time.seconds);
}

}  // namespace zarv
