#pragma once

#include <fmt/format.h>
#include <iterator>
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
    /// spawners' dates, so this is not left to the general pattern.
    std::string ToString() const {
        const TimeSpan time = TimeOfDay();
        std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(),
                                       time.Minutes(), time.Seconds());
        if (const std::int64_t fraction = Ticks() % TimeSpan::kTicksPerSecond; fraction != 0) {
            fmt::format_to(std::back_inserter(text), ".{:07}", fraction);
        }
        return text;
    }
};

}  // namespace zarv::inline GAME::inline DAL
