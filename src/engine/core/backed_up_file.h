#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files.h"

namespace zarv {

/// A file that the game replaces whole, with the version before it kept as NAME.bak, written with the same care and
/// checksum. Damage to the file then costs at most its last save: it is moved aside as NAME.unreadable with a
/// warning that names only the file, never what it holds, and the backup is read in its place.
class BackedUpFile {
public:
    /// How the owner reads its bytes.
    struct Reader {
        /// Takes in the bytes and says whether they hold a whole save. It may keep what it read even when they do not:
        /// with no sound backup, whatever can still be read of a damaged file is used.
        std::function<bool(const std::string& bytes)> accepts;
        /// Optional. For a file that has no checksum, as older versions and people write them: whether, beside its
        /// sound backup, it shows damage, such as lacking a member that the game never drops from one save to the
        /// next. The backup is then read in its place.
        std::function<bool(const std::string& bytes, const std::string& backup)> showsDamageBeside;
    };

    /// What Load found.
    enum class Found { Nothing, File, Backup, Damaged };

    /// The writer is what the file saves, as files::ReportFailedSave knows it.
    BackedUpFile(std::filesystem::path path, std::string_view writer, files::Access access = files::Access::Shared);

    /// Reads the file, or its backup when the file is damaged or missing. A damaged file is moved aside before
    /// anything is written, so that the backup is never written over by a save made from what the damage left.
    /// Damaged means that the file parses not, or does not match its checksum, or cannot be read at all (a
    /// folder, a pipe, a device, too large). Found::Damaged: neither was sound, and the reader has what could be read.
    Found Load(const Reader& reader);

    /// Replaces the file, unless it holds those bytes already. What it held, when that was sound, becomes the backup;
    /// a failure to make the backup is no reason to lose the new state. Throws FileError when the file itself cannot
    /// be written.
    void Save(std::string_view bytes);

    /// Writes the backup as a copy of the file, unless it is one already: for a file that is written once and read at
    /// every start. Throws FileError.
    void MirrorToBackup();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path BackupPath() const { return path.string() + ".bak"; }

private:
    void SetAside(const std::filesystem::path& damaged);
    void RescueIfNeeded();

    std::filesystem::path path;
    std::string_view writer;
    files::Access access;
    /// What the file holds, when that is known to be a sound save of ours.
    std::optional<std::string> sound;
    /// The file surely holds the sound bytes, vouched for by its checksum, as no failed write has left it otherwise.
    bool soundOnDisk = false;
    /// The file holds damage that could not be moved aside yet, so it must not be written over.
    bool awaitsRescue = false;
};

}  // namespace zarv
