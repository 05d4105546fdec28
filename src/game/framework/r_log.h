#pragma once

#include <source_location>
#include <string>

#include "game/framework/project_properties.h"

namespace zarv::inline Calvane::inline Core {

/// Writes to the engine's log under the calling class's name, in rich text, when the project's log mask allows it.
/// Doubled braces in a message become single. The all-zero colour stands for none.
class RLog {
public:
    using Caller = std::source_location;

    /// Written when the mask has every bit of `logType`.
    static void Info(std::string_view message, Color color = kTransparent, RLogType logType = RLogType::Info,
                     Caller caller = Caller::current());
    static void InfoBold(std::string_view message, Color color = kTransparent, RLogType logType = RLogType::Info,
                         Caller caller = Caller::current());
    static void Warning(std::string_view message, Color color = kTransparent, bool isBold = false,
                        Caller caller = Caller::current());
    static void Error(std::string_view message, Caller caller = Caller::current());
};

ZARV_ENUM(LogType, Info, Error, Warning);
ZARV_ENUM(LogColor, Black, Red, Yellow, Green, Blue);

/// Collects the settings of one line for `RLog`.
class LogBuilder {
public:
    explicit LogBuilder(std::string message = {}, LogType logType = LogType::Info, LogColor color = LogColor::Black)
        : message(std::move(message)), logType(logType), logColor(color) {}

    LogBuilder& Bold();
    /// Leads the message with the name of its type.
    LogBuilder& Stated();
    LogBuilder& SetMessage(std::string text);
    LogBuilder& SetLogType(LogType type);
    /// `Black` is the log's own colour.
    LogBuilder& SetColor(LogColor color);
    /// Writes the line.
    void Build(RLog::Caller caller = RLog::Caller::current()) const;

private:
    std::string message;
    LogType logType;
    LogColor logColor;
    bool isBold = false;
    bool isStated = false;
};

}  // namespace zarv::inline Calvane::inline Core
