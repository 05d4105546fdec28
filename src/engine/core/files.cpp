#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fmt/format.h>

namespace zarv {
namespace {

namespace fs = std::filesystem;
using files::WriteStep;

constexpr mode_t kSharedMode = 0644;
constexpr mode_t kOwnerOnlyMode = 0600;

files::WriteFault::Decider writeFault;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags, mode_t mode = 0)
        : descriptor(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~OpenFile() {
        if (IsOpen()) Close();
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return descriptor >= 0; }
    int Descriptor() const { return descriptor; }
    int Release() { return std::exchange(descriptor, -1); }
    bool Sync() const { return ::fsync(descriptor) == 0; }
    bool Close() { return ::close(Release()) == 0; }

    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

private:
    int descriptor;
};

/// Whether a fault stands in for this step; errno then holds its reason, as after a real failure.
bool IsFaulted(WriteStep step, const fs::path& path) {
    const int error = writeFault ? writeFault(step, path) : 0;
    if (error != 0) errno = error;
    return error != 0;
}

void WriteTemporary(const fs::path& temporary, const fs::path& path, std::string_view bytes, mode_t mode) {
    if (IsFaulted(WriteStep::Open, path)) Fail("create", temporary);
    // A leftover from a crash would keep its own permissions, so the file is always made anew.
    files::Remove(temporary);
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (!file.IsOpen()) Fail("create", temporary);
    if (IsFaulted(WriteStep::Write, path)) {
        const int error = errno;
        file.Write(bytes.substr(0, bytes.size() / 2));
        Fail("write", temporary, error);
    }
    if (!file.Write(bytes)) Fail("write", temporary);
    if (IsFaulted(WriteStep::Sync, path) || !file.Sync()) Fail("flush", temporary);
    if (IsFaulted(WriteStep::Close, path) || !file.Close()) Fail("close", temporary);
}

void SyncFolderOf(const fs::path& path) {
    const OpenFile folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen() || IsFaulted(WriteStep::SyncFolder, path) || !folder.Sync()) Fail("flush the folder of", path);
}

}  // namespace

namespace files {

std::optional<std::string> Read(const fs::path& path) {
    const OpenFile file(path, O_RDONLY);
    if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
    if (!file.IsOpen()) Fail("open", path);
    std::string bytes;
    std::array<char, 16 * 1024> block;
    while (const ssize_t count = ::read(file.Descriptor(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(block.data(), count);
    }
    return bytes;
}

void WriteDurably(const fs::path& path, std::string_view bytes, Access access) {
    const fs::path temporary = path.string() + ".tmp";
    try {
        WriteTemporary(temporary, path, bytes, access == Access::OwnerOnly ? kOwnerOnlyMode : kSharedMode);
        if (IsFaulted(WriteStep::Rename, path) || ::rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (const FileError&) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolderOf(path);
}

void Append(const fs::path& path, std::string_view bytes) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND, kSharedMode);
    if (!file.IsOpen() || !file.Write(bytes) || !file.Close()) Fail("append to", path);
}

void Remove(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

fs::path MoveAside(const fs::path& path) {
    fs::path aside = path.string() + ".unreadable";
    for (int number = 2; ::access(aside.c_str(), F_OK) == 0; ++number) {
        aside = fmt::format("{}.unreadable.{}", path.string(), number);
    }
    if (::rename(path.c_str(), aside.c_str()) != 0) Fail("move aside", path);
    return aside;
}

WriteFault::WriteFault(Decider decider) : previous(std::exchange(writeFault, std::move(decider))) {}

WriteFault::WriteFault(WriteStep step, int error)
    : WriteFault([step, error](WriteStep current, const fs::path&) { return current == step ? error : 0; }) {}

WriteFault::~WriteFault() {
    writeFault = std::move(previous);
}

}  // namespace files

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("create the data folder", folder, error.value());
    OpenFile lock(folder, O_RDONLY | O_DIRECTORY);
    if (!lock.IsOpen() || ::access(folder.c_str(), W_OK | X_OK) != 0) Fail("write to the data folder", folder);
    if (::flock(lock.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) Fail("lock the data folder", folder);
        throw FileError(fmt::format("The data folder {} is in use by another process", folder.string()));
    }
    descriptor = lock.Release();
}

FolderLock::~FolderLock() {
    ::close(descriptor);
}

}  // namespace zarv
