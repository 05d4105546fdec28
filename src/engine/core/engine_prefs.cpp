#include "engine/core/engine_prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/static.h"
#include "engine/scene/application.h"

namespace zarv {
namespace {

constexpr std::string_view kWriter = "the engine preferences";

class PrefsFile {
public:
    PrefsFile() : path(Application::DataFolder() / "engine-prefs.json") {
        try {
            const std::optional<std::string> text = files::Read(path);
            if (!text) return;
            Json parsed = ParseJson(*text);
            if (!parsed.is_object()) throw FormatError("it holds no object");
            values = std::move(parsed);
            if (!files::MatchesChecksum(path, *text)) throw FormatError("it does not match its checksum");
        } catch (const std::exception& error) {
            // What could be read of it is kept: there is no backup that would hold more.
            Log::Warning("{} is unreadable and is set aside: {}", path.string(), error.what());
            damaged = true;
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
            if (damaged) files::MoveAside(path);
            damaged = false;
            files::WriteDurably(path, values.dump(2, ' ', false, Json::error_handler_t::replace));
        } catch (const FileError& error) {
            files::ReportFailedSave(error, kWriter);
            return false;
        }
        files::ReportSave(kWriter);
        changed = false;
        return true;
    }

private:
    std::filesystem::path path;
    Json values = Json::object();
    bool changed = false;
    /// The file on disk could not be read, and must not be written over.
    bool damaged = false;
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
