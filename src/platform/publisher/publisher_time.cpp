/*
 * Measures the install moment and the play time in milliseconds, and keeps both in EnginePrefs as
 * decimal text.
 */
#include "platform/publisher/publisher_time.h"

#include "engine/core/date_time.h"
#include "engine/core/engine_prefs.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"

namespace zarv {

namespace {

constexpr std::string_view kFirstInstallKey = "publisher_first_install";
constexpr std::string_view kTimeSpentKey = "publisher_time_spent";
constexpr double kMillisecondsPerSecond = 1000;

std::int64_t Stored(std::string_view key, std::int64_t fallback) {
    return ParseLong(EnginePrefs::GetString(key)).value_or(fallback);
}

}  // namespace

LocalPublisherTime::LocalPublisherTime()
    : firstInstallTime(Stored(kFirstInstallKey, Timestamp())), spentInEarlierRuns(Stored(kTimeSpentKey, 0)) {
    // The first run stores the present moment; later runs write back the value they have just
    // read.
    EnginePrefs::SetString(kFirstInstallKey, std::to_string(firstInstallTime));
}

std::int64_t LocalPublisherTime::Timestamp() const {
    return Saturate<std::int64_t>((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds());
}

std::int64_t LocalPublisherTime::TotalTimeSpent() const {
    return Saturate<std::int64_t>(static_cast<double>(spentInEarlierRuns) +
                                  Time::Now(Clock::Unscaled) * kMillisecondsPerSecond);
}

void LocalPublisherTime::Record() {
    // spentInEarlierRuns stays as loaded, so recording twice counts nothing twice: with 60000
    // loaded and 2.5 seconds run, the total stored is 62500.
    EnginePrefs::SetString(kTimeSpentKey, std::to_string(TotalTimeSpent()));
}

}  // namespace zarv
