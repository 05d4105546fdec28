#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/persistence/prefs/prefs_tables.h"

namespace zarv {

/// The older of the game's two stores: seven typed tables in one file, plain or encrypted. The first operation loads
/// the default file. Reading a missing key stores the default.
class LocalPrefs {
public:
    static constexpr const char* defaultFileName = "PlayerData";
    /// What a refused save of the store is told as.
    static constexpr std::string_view kWriter = "the preferences";
    static constexpr const char* filesExtension = ".xg";
    /// Stands between the name and the extension of the encrypted form.
    static constexpr const char* ENCRYPTION_SYMBOL = "䕡";

    /// A file exists but cannot be read: the encrypted form's file name and the plain form's path.
    static inline Event<std::string, std::string> onLoadError;
    /// A file under the plain name held cipher text, and was read.
    static inline Event<> onLoadFinish;
    static inline Event<> onSaveFinish;

    static PrefsTables& Data();
    static const std::filesystem::path& FilesPath();

    template <class T>
    static T Get(const std::string& key, T defaultValue) {
        return Table<T>().GetPref(key, std::move(defaultValue));
    }
    template <class T>
    static T Set(const std::string& key, T value) {
        return Table<T>().SetPref(key, std::move(value));
    }

    static bool GetBool(const std::string& key, bool defaultValue = false) { return Get(key, defaultValue); }
    static int GetInt(const std::string& key, int defaultValue = 0) { return Get(key, defaultValue); }
    static float GetFloat(const std::string& key, float defaultValue = 0) { return Get(key, defaultValue); }
    static Vec2 GetVector2(const std::string& key, Vec2 defaultValue = {}) { return Get(key, defaultValue); }
    static Vec3 GetVector3(const std::string& key, Vec3 defaultValue = {}) { return Get(key, defaultValue); }
    static Vec4 GetVector4(const std::string& key, Vec4 defaultValue = {}) { return Get(key, defaultValue); }
    static std::string GetString(const std::string& key, std::string defaultValue = {}) {
        return Get(key, defaultValue);
    }
    static bool SetBool(const std::string& key, bool value) { return Set(key, value); }
    static int SetInt(const std::string& key, int value) { return Set(key, value); }
    static float SetFloat(const std::string& key, float value) { return Set(key, value); }
    static Vec2 SetVector2(const std::string& key, Vec2 value) { return Set(key, value); }
    static Vec3 SetVector3(const std::string& key, Vec3 value) { return Set(key, value); }
    static Vec4 SetVector4(const std::string& key, Vec4 value) { return Set(key, value); }
    static std::string SetString(const std::string& key, std::string value) { return Set(key, std::move(value)); }

    // Over every table.
    static bool HasKey(const std::string& key);
    static bool RemoveKey(const std::string& key);
    static std::string ChangeKey(const std::string& oldKey, const std::string& newKey);
    static void ClearAll();

    // Over the table of one type; `Table` gives the rest of its operations.
    template <class T>
    static Prefs<T>& Table() {
        return Data().Table<T>();
    }
    template <class T>
    static int KeysCount() {
        return Table<T>().Count();
    }

    template <class T>
    static bool RemoveKeyByValue(const T& value) {
        const auto key = Table<T>().KeyByValue(value);
        return key && Table<T>().RemoveKey(*key);
    }

    template <class T>
    static bool RemoveKeysByValue(const T& value) {
        const auto keys = Table<T>().KeysByValue(value);
        Table<T>().RemoveKeys(keys);
        return !keys.empty();
    }

    /// Reads the plain form if it is there and otherwise the encrypted one; with neither, writes an empty file.
    /// An unreadable file is moved aside. `encrypt` converts a plain file.
    static void Load(const std::string& fileName, bool encrypt);
    /// Writes one form and then deletes the other. Throws on failure, leaving a readable file.
    static void Save(const std::string& fileName, bool encrypt);
    static void Save(const std::string& fileName) { Save(fileName, Data().enableEncryption); }
    /// Deletes the one form that the name denotes.
    static void DeleteFile(const std::string& fileName);
};

}  // namespace zarv
