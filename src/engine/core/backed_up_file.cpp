#include "engine/core/backed_up_file.h"

#include <utility>

#include "engine/core/log.h"

namespace zarv {
namespace {

namespace fs = std::filesystem;

/// The bytes, or none when the file is missing. A file that cannot be read at all counts as damaged.
struct RawFile {
    std::optional<std::string> bytes;
    bool unreadable = false;
};

RawFile ReadRaw(const fs::path& path) {
    try {
        return {files::Read(path)};
    } catch (const FileError&) {
        // The reason names only the file; it is told when the file is set aside.
        return {std::nullopt, true};
    }
}

}  // namespace

BackedUpFile::BackedUpFile(fs::path path, std::string_view writer, files::Access access)
    : path(std::move(path)), writer(writer), access(access) {}

BackedUpFile::Found BackedUpFile::Load(const Reader& reader) {
    sound.reset();
    soundOnDisk = false;
    const RawFile file = ReadRaw(path);
    // The backup is taken only as the game wrote it: its own damage must not stand in for the file's.
    std::optional<std::string> backup = ReadRaw(BackupPath()).bytes;
    if (backup && !files::MatchesChecksum(BackupPath(), *backup)) backup.reset();

    if (file.bytes) {
        const bool accepted = reader.accepts(*file.bytes);
        const bool vouched = accepted && files::MatchesChecksum(path, *file.bytes);
        const bool showsDamageBeside = vouched && !files::HasChecksum(path) && backup && reader.showsDamageBeside &&
                                       reader.showsDamageBeside(*file.bytes, *backup);
        if (vouched && !showsDamageBeside) {
            sound = *file.bytes;
            soundOnDisk = true;
            return Found::File;
        }
    }
    if (!file.bytes && !file.unreadable && !backup) return Found::Nothing;
    if (file.bytes || file.unreadable) SetAside(path);
    if (backup && reader.accepts(*backup)) {
        Log::Warning("{} is read from {}", path.filename().string(), BackupPath().filename().string());
        return Found::Backup;
    }
    return file.bytes || file.unreadable ? Found::Damaged : Found::Nothing;
}

void BackedUpFile::Save(std::string_view bytes) {
    RescueIfNeeded();
    if (soundOnDisk && *sound == bytes) return;
    const bool onDisk = std::exchange(soundOnDisk, false);
    if (onDisk) {
        files::WriteDurablyOverBackup(path, bytes, BackupPath(), *sound, writer, access);
    } else {
        if (sound && *sound != bytes) {
            try {
                files::WriteDurably(BackupPath(), *sound, access);
            } catch (const FileError& error) {
                // The new state is worth writing even when the backup cannot be.
                files::ReportFailedSave(error, writer);
            }
        }
        files::WriteDurably(path, bytes, access);
    }
    sound = std::string(bytes);
    soundOnDisk = true;
}

void BackedUpFile::MirrorToBackup() {
    if (!sound) return;
    const std::optional<std::string> backup = ReadRaw(BackupPath()).bytes;
    if (backup == sound && files::MatchesChecksum(BackupPath(), *backup)) return;
    files::WriteDurably(BackupPath(), *sound, access);
}

void BackedUpFile::SetAside(const fs::path& damaged) {
    try {
        Log::Warning("{} is unreadable and is kept as {}", damaged.filename().string(),
                     files::MoveAside(damaged).filename().string());
        awaitsRescue = false;
    } catch (const FileError&) {
        Log::Warning("{} is unreadable and is set aside before the next save", damaged.filename().string());
        awaitsRescue = true;
    }
}

void BackedUpFile::RescueIfNeeded() {
    if (!awaitsRescue) return;
    Log::Warning("{} is kept as {}", path.filename().string(), files::MoveAside(path).filename().string());
    awaitsRescue = false;
}

}  // namespace zarv
