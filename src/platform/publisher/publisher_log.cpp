#include "platform/publisher/publisher_log.h"

#include "engine/core/log.h"

namespace zarv {

void LocalPublisherLog::Info(std::string_view tag, std::string_view message) {
    Log::Info("[{}] {}", tag, message);
}

void LocalPublisherLog::Error(std::string_view tag, std::string_view message, bool critical) {
    std::string facts;
    if (critical) {
        for (const auto& [key, value] : crashKeys) facts += fmt::format(" {}={}", key, value);
    }
    Log::Error("[{}] {}{}", tag, message, facts);
}

}  // namespace zarv
