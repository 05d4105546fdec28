#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace zarv {

/// Tuning values that the publisher may override. A getter gives `fallback` when the key is absent.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual bool IsOnline() const = 0;
    virtual std::string UserTag() const = 0;

    virtual std::string GetText(std::string_view key, const std::string& fallback) const = 0;
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual float GetFloat(std::string_view key, float fallback) const = 0;
    virtual double GetDouble(std::string_view key, double fallback) const = 0;
};

/// Remote configuration from flat JSON objects. A value that is itself an object or a list reads as its JSON text;
/// one that does not read as the type asked for gives a warning and the fallback.
class LocalRemoteConfig final : public RemoteConfig {
public:
    /// Lays the object's values over those already held; null takes a key away. Anything else than an object gives
    /// a warning that names `source`, and changes nothing.
    void Merge(std::string_view json, std::string_view source);
    /// Throws `FileError` when the file is missing or cannot be read.
    void MergeFile(const std::filesystem::path& file);

    void SetOnline(bool isOnline) { online = isOnline; }
    bool IsOnline() const override { return online; }
    std::string UserTag() const override { return "local"; }

    std::string GetText(std::string_view key, const std::string& fallback) const override;
    bool GetBool(std::string_view key, bool fallback) const override;
    int GetInt(std::string_view key, int fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;
    double GetDouble(std::string_view key, double fallback) const override;

private:
    template <class T, class Parse>
    T Parsed(std::string_view key, T fallback, Parse parse) const;

    std::map<std::string, std::string, std::less<>> values;
    mutable std::set<std::string, std::less<>> warnedKeys;
    bool online = true;
};

}  // namespace zarv
