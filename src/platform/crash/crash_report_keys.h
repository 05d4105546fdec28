#pragma once

#include <map>
#include <memory>
#include <string>

namespace zarv {

/// Facts that go with any later crash report, by key. A key set again keeps its last value.
class CrashReportKeys {
public:
    /// The installed store; the local one unless another was installed.
    static CrashReportKeys& Get();
    static void Install(std::unique_ptr<CrashReportKeys> store);

    virtual ~CrashReportKeys() = default;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual std::map<std::string, std::string> Keys() const = 0;
};

/// Keeps the keys in a small file beside the saved game, so that a report after a crash still finds them.
class LocalCrashReportKeys final : public CrashReportKeys {
public:
    static constexpr const char* FileName = "crash_keys";

    void SetCustomKey(const std::string& key, const std::string& value) override;
    std::map<std::string, std::string> Keys() const override;

private:
    void Load() const;

    mutable bool loaded = false;
    mutable std::map<std::string, std::string> keys;
};

}  // namespace zarv
