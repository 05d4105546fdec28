#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace zarv {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Lines go to standard error unless a sink takes them.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    static void Write(LogLevel level, std::string_view message);
    /// Inside a `catch`: logs the exception as an error at `where`. A cancellation is not logged.
    static void CurrentException(std::string_view where);

    /// Lines of that level since the process started.
    static int Count(LogLevel level);
    /// Returns the sink that was in place. An empty sink means standard error.
    static Sink ReplaceSink(Sink sink);

private:
    static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace zarv
