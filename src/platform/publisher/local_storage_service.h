#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "platform/publisher/storage_service.h"

namespace zarv {

/// Keeps the root in storage.json and the save before it in storage.json.bak. A damaged file is moved aside and
/// the backup takes its place; with no good backup, whatever can still be read of it is used. A file without a
/// checksum that lacks a member its backup holds counts as damaged: the game never leaves a member out.
class LocalStorageService final : public StorageService {
public:
    explicit LocalStorageService(std::filesystem::path folder);

    void Load(IStorage& root, bool autoClaim) override;
    bool Save() override;

    bool FileExists(std::string_view name) override;
    std::string ReadText(std::string_view name) override;
    void WriteText(std::string_view name, std::string_view text) override;
    void DeleteFile(std::string_view name) override;

private:
    enum class Condition { Missing, Unreadable, Flawed, Good };

    struct SaveFile {
        std::filesystem::path path;
        Condition condition = Condition::Missing;
        std::string text;
        /// The file holds damaged bytes that could not be moved aside yet, so it must not be written.
        bool awaitsRescue = false;
    };

    void Examine(SaveFile& file);
    Condition FillRoot(const std::string& text, std::string& problem, std::vector<std::string>* missing = nullptr);
    std::optional<std::string> HeldOnlyByTheBackup(const std::vector<std::string>& missing) const;
    static void Rescue(SaveFile& file);
    static bool Write(SaveFile& file, const std::string& text);
    bool WriteOverBackup(std::string text);
    std::filesystem::path PathOf(std::string_view name) const;
    Task<> SavePeriodically(int seconds);

    std::filesystem::path folder;
    SaveFile latest;
    SaveFile backup;
    IStorage* root = nullptr;
};

}  // namespace zarv
