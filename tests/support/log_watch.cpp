/*
 * Swaps in a log sink that sorts lines by level into three lists, then puts the previous sink back
 * and reports the errors still held as test failures, ten at most.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

namespace zarv {

LogWatch::LogWatch()
    : previous(Log::ReplaceSink([this](LogLevel level, std::string_view line) {
          (level == LogLevel::Error ? errors : level == LogLevel::Warning ? warnings : infos).emplace_back(line);
      })) {}

LogWatch::~LogWatch() {
    Log::ReplaceSink(std::move(previous));
    constexpr std::size_t kMostShown = 10;
    for (std::size_t index = 0; index < std::min(errors.size(), kMostShown); ++index) {
        ADD_FAILURE() << "Logged error " << index + 1 << " of " << errors.size() << ": " << errors[index];
    }
}

}  // namespace zarv
