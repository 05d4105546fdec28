#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/errors.h"

namespace zarv {

/// A file operation failed; the message names the step, the file and the system's reason.
struct FileError : Error {
    using Error::Error;
};

namespace files {

enum class Access { Shared, OwnerOnly };

/// The most that Read takes in: far more than any save, and far less than the memory of a phone.
inline constexpr std::size_t kLargestReadable = std::size_t{64} << 20;

/// The file's bytes, or nothing when there is no such file. Throws FileError when it exists but cannot be read, and
/// when it is no regular file (a folder, a pipe, a device) or is larger than kLargestReadable.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file so that a crash or failure at any point leaves the old bytes or the new. Beside it, NAME.sum holds
/// the digests of both, written first with the same care. Whatever is not a regular file and stands in the way, under
/// the file's name or its temporary one, is moved aside first. Throws FileError.
void WriteDurably(const std::filesystem::path& path, std::string_view bytes, Access access = Access::Shared);

/// Replaces the file as WriteDurably does, and makes what it held the backup, a file in the same folder, by a link
/// rather than by writing those bytes again. `held` must be what WriteDurably last put in the file. A crash at any
/// point leaves each name with bytes that its checksum vouches for: the file holds the old bytes or the new, the
/// backup `held` or what it held before. A backup that cannot be made is told as the writer's failed save and keeps
/// what it held: the answer is then false. Throws FileError when the file itself cannot be written.
bool WriteDurablyOverBackup(const std::filesystem::path& path, std::string_view bytes,
                            const std::filesystem::path& backup, std::string_view held, std::string_view writer,
                            Access access = Access::Shared);

/// Whether the bytes are what WriteDurably last put under the path, or the bytes that it replaced. A file with no
/// NAME.sum beside it, as older versions and people write them, is taken as it is.
bool MatchesChecksum(const std::filesystem::path& path, std::string_view bytes);

/// Whether a NAME.sum stands beside the file, as one does beside every file that this version has written.
bool HasChecksum(const std::filesystem::path& path);

/// For a file that the game keeps for itself: its bytes, or nothing when there is none or it cannot be read. What
/// stands under the name and could never be read (a folder, a pipe, a device, a looping link, a file larger than
/// kLargestReadable) is moved aside as NAME.unreadable, so that the next start does not meet it again. Never throws:
/// what goes wrong is logged as a warning.
std::optional<std::string> ReadOrSetAside(const std::filesystem::path& path);

/// Adds to the end of a log, creating it when needed; not flushed to the disk. Throws FileError.
void Append(const std::filesystem::path& path, std::string_view bytes);

/// A log that stays open between lines, which saves two system calls a line. It opens only a regular file: what else
/// stands under the name (a folder, a pipe, a device, a looping link) is moved aside as NAME.unreadable first, so that
/// an open never waits for a reader.
class AppendFile {
public:
    explicit AppendFile(std::filesystem::path path);
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    /// Adds the bytes at the end, opening the file when it is closed. A refused write closes it, so that the next one
    /// opens it again, as a full disk may clear. Throws FileError.
    void Append(std::string_view bytes);
    /// Lets go of the file, as before renaming it.
    void Close();
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    int descriptor = -1;
};

/// Deletes the file and its checksum when there are any. Throws FileError.
void Remove(const std::filesystem::path& path);

/// Renames a damaged file to NAME.unreadable (NAME.unreadable.2 and so on when that is taken) and returns the new
/// path. Throws FileError.
std::filesystem::path MoveAside(const std::filesystem::path& path);

/// The writer of the game's saves and preferences, as ReportFailedSave knows it when no other is named.
inline constexpr std::string_view kSaves = "";

/// Tells of a write that the device refused as an error, once for each writer however long it goes on refusing, as a
/// full disk does. The writer is what it saves, as the player would say it ("the recent eCPMs"); each has its own
/// account, so that one that works again does not hide another that still fails.
void ReportFailedSave(const FileError& error, std::string_view writer = kSaves);
/// After refused writes, tells once that the writer works again; says nothing otherwise.
void ReportSave(std::string_view writer = kSaves);

/// The system calls of WriteDurably, in order, and the write of an Append or an AppendFile.
enum class WriteStep { Open, Write, Sync, Close, Rename, SyncFolder, Append };

/// While one lives, it is asked before each step of a durable write, with the path being saved. It answers 0 to let
/// the step run, or an errno value to fail it; a failed Write leaves half of the bytes behind, as a full disk would.
class WriteFault {
public:
    using Decider = std::function<int(WriteStep step, const std::filesystem::path& path)>;

    explicit WriteFault(Decider decider);
    /// Fails that step of every write.
    WriteFault(WriteStep step, int error);
    ~WriteFault();
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;

private:
    Decider previous;
};

}  // namespace files

/// Holds a folder for this process alone, creating it when needed, until destroyed or the process ends.
class FolderLock {
public:
    /// Throws FileError, with one line fit to show the player, when the folder is unwritable or already held.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace zarv
