/*
 * Counts each message under its level, then hands it to the current sink or prints it on standard
 * error; formatted messages and exceptions end in the same Write and so share its counts.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <utility>

#include "engine/core/errors.h"

namespace zarv {
namespace {

constexpr std::array<std::string_view, 3> kLevelNames{"info", "warning", "error"};

std::array<int, 3> counts;
Log::Sink currentSink;

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    ++counts[static_cast<int>(level)];
    if (currentSink) return currentSink(level, message);
    const std::string line = fmt::format("[{}] {}\n", kLevelNames[static_cast<int>(level)], message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void Log::CurrentException(std::string_view where) {
    try {
        // Rethrows the exception being handled so that its type can pick a handler below; with
        // none being handled, a bare throw ends in std::terminate.
        throw;
    } catch (const Cancelled&) {
        return;
    } catch (const std::exception& error) {
        Error("{}: {}", where, error.what());
    } catch (...) {
        Error("{}: unknown exception", where);
    }
}

int Log::Count(LogLevel level) {
    return counts[static_cast<int>(level)];
}

Log::Sink Log::ReplaceSink(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace zarv
