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
class ILogBuilder {
public:
    virtual ~ILogBuilder() = default;

    virtual ILogBuilder& Bold() = 0;
    /// Leads the message with the name of its type.
    virtual ILogBuilder& Stated() = 0;
    virtual ILogBuilder& SetMessage(std::string text) = 0;
    virtual ILogBuilder& SetLogType(LogType type) = 0;
    /// `Black` is the log's own colour.
    virtual ILogBuilder& SetColor(LogColor color) = 0;
    /// Writes the line.
    virtual void Build(RLog::Caller caller = RLog::Caller::current()) const = 0;
};

class LogBuilder final : public ILogBuilder {
public:
    explicit LogBuilder(std::string message = {}, LogType logType = LogType::Info, LogColor color = LogColor::Black)
        : message(std::move(message)), logType(logType), logColor(color) {}

    LogBuilder& Bold() override;
    LogBuilder& Stated() override;
    LogBuilder& SetMessage(std::string text) override;
    LogBuilder& SetLogType(LogType type) override;
    LogBuilder& SetColor(LogColor color) override;
    void Build(RLog::Caller caller = RLog::Caller::current()) const override;

private:
    std::string message;
    LogType logType;
    LogColor logColor;
    bool isBold = false;
    bool isStated = false;
};

}  // namespace zarv::inline Calvane::inline Core
