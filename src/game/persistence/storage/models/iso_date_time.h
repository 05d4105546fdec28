#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace zarv::inline GAME::inline DAL {

/// A local date that is saved in the ISO 8601 form.
class IsoDateTime : public DateTime {
public:
    IsoDateTime(DateTime date = {}) : DateTime(date) {}

    /// Older versions added the device's zone, which is ignored.
    static IsoDateTime Parse(std::string_view text) {
        const std::size_t zone = text.find_first_of("Z+-", text.find('T'));
        return DateTime::Parse(text.substr(0, zone));
    }

    /// yyyy-MM-ddTHH:mm:ss, and the seven digits of the fraction when the second has one. Every save writes the
    /// spawners' dates, so this is not left to the general pattern: the calendar date is worked out once, not once
    /// for each of its parts, and the digits are put straight into a text of the right size.
    std::string ToString() const {
        namespace chrono = std::chrono;
        constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
        const chrono::year_month_day date = kFirstDay + chrono::days(Ticks() / TimeSpan::kTicksPerDay);
        const TimeSpan time = TimeOfDay();
        const std::int64_t fraction = Ticks() % TimeSpan::kTicksPerSecond;

        std::string text(fraction != 0 ? "0000-00-00T00:00:00.0000000" : "0000-00-00T00:00:00");
        const auto put = [&](std::size_t end, std::int64_t number) {
            for (; number > 0; number /= 10) text[--end] = static_cast<char>('0' + number % 10);
        };
        put(4, static_cast<int>(date.year()));
        put(7, static_cast<unsigned>(date.month()));
        put(10, static_cast<unsigned>(date.day()));
        put(13, time.Hours());
        put(16, time.Minutes());
        put(19, time.Seconds());
        if (fraction != 0) put(27, fraction);
        return text;
    }
};

}  // namespace zarv::inline GAME::inline DAL
