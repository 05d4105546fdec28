#pragma once

#include <string>
#include <string_view>

namespace zarv {

/// Tagged diagnostics of the services that talk to the publisher.
class PublisherLog {
public:
    virtual ~PublisherLog() = default;

    virtual void Info(std::string_view tag, std::string_view message) = 0;
    virtual void Error(std::string_view tag, std::string_view message, bool critical = false) = 0;
    /// A fact to go with any later report of a critical error.
    virtual void SetCrashKey(const std::string& key, std::string value) = 0;
};

/// Writes to the engine's log; its crash keys are the crash report's own.
class LocalPublisherLog final : public PublisherLog {
public:
    void Info(std::string_view tag, std::string_view message) override;
    void Error(std::string_view tag, std::string_view message, bool critical = false) override;
    void SetCrashKey(const std::string& key, std::string value) override;
};

}  // namespace zarv
