#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace zarv {

/// Collects the log while it lives, and fails the test for each error that nobody took.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    ~LogWatch();

    /// The lines since they were last taken.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }
    std::vector<std::string> TakeInfos() { return std::exchange(infos, {}); }

private:
    Log::Sink previous;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> infos;
};

}  // namespace zarv
