/*
 * Converts dates to and from text, Unix seconds and file times, and writes time spans as text. The
 * argument's type picks the ToDateTime overload: an int is read as Unix seconds, a 64-bit integer
 * as a file time.
 */
#include "game/framework/extensions/date_time_extensions.h"

#include "engine/core/numbers.h"

namespace zarv::inline Calvane::inline Extensions::inline RExtensionsDateTime {

std::string ToFormattedString(DateTime date) {
    return date.ToString("yyyy-MM-dd HH:mm:ss");
}

DateTime ToDateTime(std::string_view dateTime) {
    return DateTime::TryParse(dateTime).value_or(DateTime::Now());
}

int ToUnixTimestamp(DateTime date) {
    // Seconds beyond the range of int, reached in January 2038, stay at its limit instead of
    // overflowing.
    return Saturate<int>((date - DateTime::UnixEpoch()).TotalSeconds());
}

DateTime ToDateTime(int unixTimestamp) {
    return DateTime::UnixEpoch() + TimeSpan(0, 0, unixTimestamp);
}

std::int64_t ToInt(DateTime date) {
    return date.ToFileTime();
}

DateTime ToDateTime(std::int64_t fileTime) {
    return DateTime::FromFileTime(fileTime);
}

std::string ToHms(TimeSpan span) {
    // 25 hours give "01:00:00" here, and "01:01:00:00" in ToDhms.
    return span.ToString(R"(hh\:mm\:ss)");
}

std::string ToHms(int seconds) {
    return ToHms(TimeSpan(0, 0, seconds));
}

std::string ToDhms(TimeSpan span) {
    return span.ToString(R"(dd\:hh\:mm\:ss)");
}

}  // namespace zarv::inline Calvane::inline Extensions::inline RExtensionsDateTime
