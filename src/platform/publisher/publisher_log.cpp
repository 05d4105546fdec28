/*
 * Writes tagged lines to the engine's log and passes crash keys on to CrashReportKeys, which it
 * also reads back for critical errors.
 */
#include "platform/publisher/publisher_log.h"

#include "engine/core/log.h"
#include "platform/crash/crash_report_keys.h"

namespace zarv {

void LocalPublisherLog::Info(std::string_view tag, std::string_view message) {
    Log::Info("[{}] {}", tag, message);
}

void LocalPublisherLog::Error(std::string_view tag, std::string_view message, bool critical) {
    std::string facts;
    if (critical) {
        // With "level" set to "3", a critical "Failed" from "ads" reads "[ads] Failed level=3".
        for (const auto& [key, value] : CrashReportKeys::Get().Keys()) facts += fmt::format(" {}={}", key, value);
    }
    Log::Error("[{}] {}{}", tag, message, facts);
}

void LocalPublisherLog::SetCrashKey(const std::string& key, std::string value) {
    CrashReportKeys::Get().SetCustomKey(key, value);
}

}  // namespace zarv
