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

/// Whether the bytes are what WriteDurably last put under the path, or the bytes that it replaced. A file with no
/// NAME.sum beside it, as older versions and people write them, is taken as it is.
bool MatchesChecksum(const std::filesystem::path& path, std::string_view bytes);

/// Whether a NAME.sum stands beside the file, as one does beside every file that this version has written.
bool HasChecksum(const std::filesystem::path& path);

/// Adds to the end of a log, creating it when needed; not flushed to the disk. Throws FileError.
void Append(const std::filesystem::path& path, std::string_view bytes);

/// Deletes the file and its checksum when there are any. Throws FileError.
void Remove(const std::filesystem::path& path);

/// Renames a damaged file to NAME.unreadable (NAME.unreadable.2 and so on when that is taken) and returns the new
/// path. Throws FileError.
std::filesystem::path MoveAside(const std::filesystem::path& path);

/// Tells of a save that the device refused as an error, once however long it goes on refusing, as a full disk does.
void ReportFailedSave(const FileError& error);
/// After a refused save, tells that saving works again.
void ReportSave();

/// The system calls of WriteDurably, in order.
enum class WriteStep { Open, Write, Sync, Close, Rename, SyncFolder };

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
