/*
 * Holds the crash report keys in memory and mirrors them to one JSON file through the storage
 * service. Both SetCustomKey and Keys load that file on first use, and each set rewrites the whole
 * map. Get creates the local store when none is installed.
 */
#include "platform/crash/crash_report_keys.h"

#include <optional>

#include "engine/core/errors.h"
#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "platform/publisher/storage_service.h"

namespace zarv {

namespace {

struct SavedKeys {
    std::map<std::string, std::string> keys;

    void Describe(Fields& fields) { fields("keys", keys); }
};

Static<std::unique_ptr<CrashReportKeys>> installed;

constexpr std::string_view kWriter = "the crash report keys";

}  // namespace

CrashReportKeys& CrashReportKeys::Get() {
    if (!*installed) *installed = std::make_unique<LocalCrashReportKeys>();
    return **installed;
}

// Destroys the store that was installed before, so a reference kept from Get must not be used
// afterwards. After installing null, the next Get makes a local store.
void CrashReportKeys::Install(std::unique_ptr<CrashReportKeys> store) {
    *installed = std::move(store);
}

void LocalCrashReportKeys::SetCustomKey(const std::string& key, const std::string& value) {
    // Without loading first, the write below would replace the saved keys with this one alone.
    Load();
    keys[key] = value;
    try {
        StorageService::Get().WriteText(FileName, ToJson(SavedKeys{keys}));
        files::ReportSave(kWriter);
    } catch (const FileError& error) {
        // The value stays in memory, so the next set tries to write it again.
        files::ReportFailedSave(error, kWriter);
    }
}

std::map<std::string, std::string> LocalCrashReportKeys::Keys() const {
    Load();
    return keys;
}

void LocalCrashReportKeys::Load() const {
    if (loaded) return;
    // Marked before reading, so a missing or unreadable file is not tried again and cannot later
    // overwrite keys set since.
    loaded = true;
    try {
        StorageService& storage = StorageService::Get();
        if (!storage.FileExists(FileName)) return;
        const std::string text = storage.ReadText(FileName);
        if (Trim(text).empty()) return;
        keys = FromJson<SavedKeys>(text).keys;
    } catch (const Error& error) {
        // The keys are written again as the game sets them.
        Log::Warning("[CRASH] The saved crash report keys could not be read: {}", error.what());
    }
}

}  // namespace zarv
