#include "platform/publisher/local_storage_service.h"

#include <nlohmann/json.hpp>

#include "engine/async/wait.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {
namespace {

constexpr std::string_view kTag = "QUILLMOR-StorageManager";
constexpr const char* kSaveIntervalKey = "storage_save_interval_seconds";
constexpr int kDefaultSaveSeconds = 30;

int SaveIntervalSeconds() {
    const int seconds = PublisherServices::Config().GetInt(kSaveIntervalKey, kDefaultSaveSeconds);
    return seconds > 0 ? seconds : kDefaultSaveSeconds;
}

/// Whether the JSON holds a value other than null at the reader's path of a member, such as `Farms[2].Details.Level`.
bool Holds(const Json& json, std::string_view path) {
    const Json* at = &json;
    while (!path.empty()) {
        if (path.front() == '[') {
            const std::size_t close = path.find(']');
            const auto index = close == std::string_view::npos ? std::nullopt : ParseInt(path.substr(1, close - 1));
            if (!index || *index < 0 || !at->is_array() || std::size_t(*index) >= at->size()) return false;
            at = &(*at)[std::size_t(*index)];
            path.remove_prefix(close + 1);
            continue;
        }
        if (path.front() == '.') path.remove_prefix(1);
        const std::string name(path.substr(0, path.find_first_of(".[")));
        if (!at->is_object()) return false;
        const auto found = at->find(name);
        if (found == at->end()) return false;
        at = &*found;
        path.remove_prefix(name.size());
    }
    return !at->is_null();
}

}  // namespace

LocalStorageService::LocalStorageService(std::filesystem::path folder)
    : folder(folder), latest{folder / "storage.json"}, backup{folder / "storage.json.bak"} {}

void LocalStorageService::Load(IStorage& storage, bool) {
    if (root) {
        Log::Error("[{}] Storage is already loaded!", kTag);
        return;
    }
    root = &storage;

    Examine(latest);
    if (latest.condition != Condition::Good) {
        Examine(backup);
        const SaveFile& best = backup.condition > latest.condition ? backup : latest;
        root->Construct();
        if (best.condition >= Condition::Flawed) {
            std::string problem;
            FillRoot(best.text, problem);
            Log::Warning("[{}] Continuing from {}", kTag, best.path.filename().string());
        } else {
            Log::Info("[{}] No valid storage data available to initialize the model.", kTag);
        }
    }
    SavePeriodically(SaveIntervalSeconds()).Forget();
}

bool LocalStorageService::Save() {
    if (!root) {
        Log::Error("[{}] Storage not loaded yet!", kTag);
        return false;
    }
    std::string text = ToJson(*root, {.enumsAsNumbers = true, .finiteOnly = true});
    if (latest.condition == Condition::Good && text == latest.text) {
        Log::Info("[{}] No changes to save!", kTag);
        return true;
    }
    const bool written = latest.condition == Condition::Good ? WriteOverBackup(std::move(text)) : Write(latest, text);
    if (written) files::ReportSave();
    return written;
}

/// The latest file, a good save, becomes the backup by its name alone, and the text takes its place.
bool LocalStorageService::WriteOverBackup(std::string text) {
    try {
        Rescue(backup);
    } catch (const FileError& error) {
        // A damaged backup that stays in the way is never written over.
        files::ReportFailedSave(error);
        return Write(latest, text);
    }
    try {
        if (files::WriteDurablyOverBackup(latest.path, text, backup.path, latest.text, files::kSaves)) {
            backup.text = std::move(latest.text);
            backup.condition = Condition::Good;
        }
    } catch (const FileError& error) {
        files::ReportFailedSave(error);
        // The latest file may have gone to the backup's name already, so the next save may not be skipped.
        latest.condition = Condition::Missing;
        return false;
    }
    latest.text = std::move(text);
    return true;
}

/// Reads the file into the root, and moves it aside unless all of it fits.
void LocalStorageService::Examine(SaveFile& file) {
    std::string problem;
    try {
        const auto text = files::Read(file.path);
        if (!text) return;
        file.text = *text;
        std::vector<std::string> missing;
        file.condition = FillRoot(file.text, problem, &missing);
        // A file that parses may still have lost a member to damage, which would quietly reset that part of the game.
        // Its checksum tells; an older version's save has none, but the backup still holds what it lost.
        if (file.condition == Condition::Good && !files::MatchesChecksum(file.path, file.text)) {
            file.condition = Condition::Flawed;
            problem = "it does not match its checksum";
        } else if (file.condition == Condition::Good && &file == &latest && !missing.empty() &&
                   !files::HasChecksum(file.path)) {
            if (const auto lost = HeldOnlyByTheBackup(missing)) {
                file.condition = Condition::Flawed;
                problem = fmt::format("it lacks {}, which its backup holds", *lost);
            }
        }
    } catch (const FileError& error) {
        file.condition = Condition::Unreadable;
        problem = error.what();
    }
    if (file.condition == Condition::Good) return;

    Log::Warning("[{}] Storage json can't be parsed! {}: {}", kTag, file.path.filename().string(), problem);
    file.awaitsRescue = true;
    try {
        Rescue(file);
    } catch (const FileError& error) {
        Log::Error("[{}] {}", kTag, error.what());
    }
}

LocalStorageService::Condition LocalStorageService::FillRoot(const std::string& text, std::string& problem,
                                                             std::vector<std::string>* missing) {
    try {
        const Json json = ParseJson(text);
        if (!json.is_object()) throw JsonError("the text is not an object");
        JsonReadOptions options{.onBadMember = [&](const JsonError& error) { problem = error.what(); },
                                .finiteOnly = true};
        if (missing) options.onMissingMember = [missing](const std::string& path) { missing->push_back(path); };
        ReadField(json, FieldOf(*root), options);
        return problem.empty() ? Condition::Good : Condition::Flawed;
    } catch (const JsonError& error) {
        problem = error.what();
        return Condition::Unreadable;
    }
}

/// The first of the members that the latest file lacks and that the backup holds, when the backup parses.
std::optional<std::string> LocalStorageService::HeldOnlyByTheBackup(const std::vector<std::string>& missing) const {
    try {
        const std::optional<std::string> text = files::Read(backup.path);
        if (!text || !files::MatchesChecksum(backup.path, *text)) return std::nullopt;
        const Json json = ParseJson(*text);
        const auto lost = std::ranges::find_if(missing, [&](const std::string& path) { return Holds(json, path); });
        return lost == missing.end() ? std::nullopt : std::optional(*lost);
    } catch (const Error&) {
        // A backup that cannot be read vouches for nothing.
        return std::nullopt;
    }
}

void LocalStorageService::Rescue(SaveFile& file) {
    if (!file.awaitsRescue) return;
    Log::Warning("[{}] The damaged file is kept as {}", kTag, files::MoveAside(file.path).filename().string());
    file.awaitsRescue = false;
}

bool LocalStorageService::Write(SaveFile& file, const std::string& text) {
    try {
        Rescue(file);
        files::WriteDurably(file.path, text);
    } catch (const FileError& error) {
        files::ReportFailedSave(error);
        // A write that fails at its last step has replaced the file already, so the next save may not be skipped.
        if (file.condition == Condition::Good) file.condition = Condition::Missing;
        return false;
    }
    file.text = text;
    file.condition = Condition::Good;
    return true;
}

Task<> LocalStorageService::SavePeriodically(int seconds) {
    while (true) {
        co_await Delay(seconds, Clock::Scaled);
        Save();
    }
}

std::filesystem::path LocalStorageService::PathOf(std::string_view name) const {
    if (name.empty() || name.starts_with('.') || name.find('/') != std::string_view::npos) {
        throw ArgumentError(fmt::format("'{}' is not a plain file name", name));
    }
    return folder / name;
}

bool LocalStorageService::FileExists(std::string_view name) {
    return files::ReadOrSetAside(PathOf(name)).has_value();
}

std::string LocalStorageService::ReadText(std::string_view name) {
    return files::ReadOrSetAside(PathOf(name)).value_or(std::string());
}

void LocalStorageService::WriteText(std::string_view name, std::string_view text) {
    files::WriteDurably(PathOf(name), text);
}

void LocalStorageService::DeleteFile(std::string_view name) {
    files::Remove(PathOf(name));
}

}  // namespace zarv
