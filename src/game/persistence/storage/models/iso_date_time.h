#pragma once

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

    std::string ToString() const {
        const bool isWholeSecond = Ticks() % TimeSpan::kTicksPerSecond == 0;
        return DateTime::ToString(isWholeSecond ? "yyyy-MM-dd\\THH:mm:ss" : "yyyy-MM-dd\\THH:mm:ss.fffffff");
    }
};

}  // namespace zarv::inline GAME::inline DAL
