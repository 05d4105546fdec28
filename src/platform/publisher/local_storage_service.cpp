#include "platform/publisher/local_storage_service.h"

#include <nlohmann/json.hpp>

#include "engine/async/wait.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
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
    const std::string text = ToJson(*root, {.enumsAsNumbers = true, .finiteOnly = true});
    if (latest.condition == Condition::Good) {
        if (text == latest.text) {
            Log::Info("[{}] No changes to save!", kTag);
            return true;
        }
        // The new state is worth writing even when the backup cannot be.
        Write(backup, latest.text);
    }
    if (!Write(latest, text)) return false;
    files::ReportSave();
    return true;
}

/// Reads the file into the root, and moves it aside unless all of it fits.
void LocalStorageService::Examine(SaveFile& file) {
    std::string problem;
    try {
        const auto text = files::Read(file.path);
        if (!text) return;
        file.text = *text;
        file.condition = FillRoot(file.text, problem);
        // A file that parses may still have lost a member to damage, which would quietly reset that part of the game.
        if (file.condition == Condition::Good && !files::MatchesChecksum(file.path, file.text)) {
            file.condition = Condition::Flawed;
            problem = "it does not match its checksum";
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

LocalStorageService::Condition LocalStorageService::FillRoot(const std::string& text, std::string& problem) {
    try {
        const Json json = ParseJson(text);
        if (!json.is_object()) throw JsonError("the text is not an object");
        ReadField(json, FieldOf(*root),
                  {.onBadMember = [&](const JsonError& error) { problem = error.what(); }, .finiteOnly = true});
        return problem.empty() ? Condition::Good : Condition::Flawed;
    } catch (const JsonError& error) {
        problem = error.what();
        return Condition::Unreadable;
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
