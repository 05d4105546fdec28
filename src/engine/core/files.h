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

/// The file's bytes, or nothing when there is no such file. Throws FileError when it exists but cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file so that a crash or failure at any point leaves the old bytes or the new. Throws FileError.
void WriteDurably(const std::filesystem::path& path, std::string_view bytes, Access access = Access::Shared);

/// Adds to the end of a log, creating it when needed; not flushed to the disk. Throws FileError.
void Append(const std::filesystem::path& path, std::string_view bytes);

/// Deletes the file when there is one. Throws FileError.
void Remove(const std::filesystem::path& path);

/// Renames a damaged file to NAME.unreadable (NAME.unreadable.2 and so on when that is taken) and returns the new
/// path. Throws FileError.
std::filesystem::path MoveAside(const std::filesystem::path& path);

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
