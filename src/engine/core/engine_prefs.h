#pragma once

#include <string>
#include <string_view>

namespace zarv {

/// The engine's key-value store: engine-prefs.json in the data folder, read at first use. A key holds one value;
/// reading it as another type gives the fallback.
class EnginePrefs {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the file if anything changed. The application does so on pause, focus loss and quit.
    /// A failure is logged and returns false; the changes are kept for the next try.
    static bool Save();
};

}  // namespace zarv
