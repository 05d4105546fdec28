#include "engine/core/engine_prefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "engine/core/backed_up_file.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/static.h"
#include "engine/scene/application.h"

namespace zarv {
namespace {

constexpr std::string_view kWriter = "the engine preferences";

/// The whole of a text, when it is an object.
std::optional<Json> ObjectIn(const std::string& text) {
    try {
        Json parsed = ParseJson(text);
        return parsed.is_object() ? std::optional(std::move(parsed)) : std::nullopt;
    } catch (const JsonError&) {
        // Damage; the file is set aside, and the message, which quotes it, is not passed on.
        return std::nullopt;
    }
}

/// A key is deleted only by a save that the checksum vouches for, so a file without one that lacks a key of its
/// backup has lost it to damage: the player's and the device's ids would be made anew.
bool LacksKeysOf(const std::string& text, const std::string& backupText) {
    const auto file = ObjectIn(text);
    const auto backup = ObjectIn(backupText);
    if (!file || !backup) return false;
    return std::ranges::any_of(backup->items(), [&](const auto& item) { return !file->contains(item.key()); });
}

class PrefsFile {
public:
    PrefsFile() : file(Application::DataFolder() / "engine-prefs.json", kWriter) {
        const auto found = file.Load({.accepts =
                                          [this](const std::string& text) {
                                              auto read = ObjectIn(text);
                                              if (read) values = std::move(*read);
                                              return read.has_value();
                                          },
                                      .showsDamageBeside = &LacksKeysOf});
        // The damaged file is replaced at once, by the backup or by whatever could still be read of it.
        if (found == BackedUpFile::Found::Backup || found == BackedUpFile::Found::Damaged) {
            changed = true;
            Save();
        }
    }

    /// Null for a missing key.
    Json Get(std::string_view key) const { return values.value(std::string(key), Json()); }
    bool Has(std::string_view key) const { return values.contains(std::string(key)); }

    void Set(std::string_view key, Json value) {
        Json& stored = values[std::string(key)];
        changed = changed || stored.type() != value.type() || stored != value;
        stored = std::move(value);
    }

    void Erase(std::string_view key) { changed = values.erase(std::string(key)) > 0 || changed; }

    void Clear() {
        changed = changed || !values.empty();
        values.clear();
    }

    bool Save() {
        if (!changed) return true;
        try {
            file.Save(values.dump(2, ' ', false, Json::error_handler_t::replace));
        } catch (const FileError& error) {
            files::ReportFailedSave(error, kWriter);
            return false;
        }
        files::ReportSave(kWriter);
        changed = false;
        return true;
    }

private:
    BackedUpFile file;
    Json values = Json::object();
    bool changed = false;
};

Static<PrefsFile> prefs;

}  // namespace

bool EnginePrefs::HasKey(std::string_view key) {
    return prefs->Has(key);
}

int EnginePrefs::GetInt(std::string_view key, int fallback) {
    const Json value = prefs->Get(key);
    return value.is_number_integer() ? Saturate<int>(value.get<double>()) : fallback;
}

float EnginePrefs::GetFloat(std::string_view key, float fallback) {
    const Json value = prefs->Get(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string EnginePrefs::GetString(std::string_view key, std::string_view fallback) {
    const Json value = prefs->Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void EnginePrefs::SetInt(std::string_view key, int value) {
    prefs->Set(key, value);
}

void EnginePrefs::SetFloat(std::string_view key, float value) {
    prefs->Set(key, value);
}

void EnginePrefs::SetString(std::string_view key, std::string_view value) {
    prefs->Set(key, value);
}

void EnginePrefs::DeleteKey(std::string_view key) {
    prefs->Erase(key);
}

void EnginePrefs::DeleteAll() {
    prefs->Clear();
}

bool EnginePrefs::Save() {
    return prefs->Save();
}

}  // namespace zarv
