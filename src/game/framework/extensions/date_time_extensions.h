#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace zarv::inline Calvane::inline Extensions::inline RExtensionsDateTime {

/// "yyyy-MM-dd HH:mm:ss"
std::string ToFormattedString(DateTime date);
/// The present moment when the text is no date.
DateTime ToDateTime(std::string_view dateTime);

/// Seconds since 1970 of the date as it stands, with no time-zone conversion, and back.
int ToUnixTimestamp(DateTime date);
DateTime ToDateTime(int unixTimestamp);

/// The file time of a local date, and back.
std::int64_t ToInt(DateTime date);
DateTime ToDateTime(std::int64_t fileTime);

/// "hh:mm:ss"; whole days are dropped.
std::string ToHms(TimeSpan span);
std::string ToHms(int seconds);
/// "dd:hh:mm:ss"
std::string ToDhms(TimeSpan span);

}  // namespace zarv::inline Calvane::inline Extensions::inline RExtensionsDateTime
