#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <set>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/core/cipher.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/strings.h"

namespace zarv {
namespace {

namespace fs = std::filesystem;
using files::WriteStep;

constexpr mode_t kSharedMode = 0644;
constexpr mode_t kOwnerOnlyMode = 0600;

files::WriteFault::Decider writeFault;
/// The writers whose last write failed.
Static<std::set<std::string, std::less<>>> failingWriters;

/// The digests of the texts written last, newest first. A save hashes what it replaces, and the backup of the
/// storage is the text saved before, so most digests are known already.
struct KnownDigest {
    std::string bytes;
    std::string digest;
};
constexpr std::size_t kKnownDigests = 8;
constexpr std::size_t kLargestKnown = std::size_t{1} << 20;
Static<std::vector<KnownDigest>> knownDigests;

std::string DigestOf(std::string_view bytes) {
    auto& known = *knownDigests;
    const auto found = std::ranges::find_if(known, [&](const KnownDigest& each) { return each.bytes == bytes; });
    if (found != known.end()) {
        std::rotate(known.begin(), found, found + 1);
        return known.front().digest;
    }
    if (bytes.size() > kLargestKnown) return cipher::Digest(bytes);
    if (known.size() == kKnownDigests) known.pop_back();
    known.insert(known.begin(), {std::string(bytes), cipher::Digest(bytes)});
    return known.front().digest;
}

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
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

    bool Write(std::string_view bytes) const { return WriteAll(descriptor, bytes); }

private:
    int descriptor;
};

/// Whether a fault stands in for this step; errno then holds its reason, as after a real failure.
bool IsFaulted(WriteStep step, const fs::path& path) {
    const int error = writeFault ? writeFault(step, path) : 0;
    if (error != 0) errno = error;
    return error != 0;
}

fs::path ChecksumOf(const fs::path& path) {
    return path.string() + ".sum";
}

/// Nothing can be saved over a folder, and a pipe or a device under a save's name was never one of ours, so such a
/// thing is moved aside whole. A link is replaced like a file.
void ClearTheWay(const fs::path& path) {
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return;
        Fail("examine", path);
    }
    if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) return;
    Log::Warning("{} is no file and is kept as {}", path.string(), files::MoveAside(path).filename().string());
}

/// Whether what stands under the name could never be read as a file of the game's: anything but a regular file, a link
/// that leads nowhere but round, or a file too large to be one.
bool IsStandIn(const fs::path& path) {
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0) return false;
    if (S_ISLNK(status.st_mode) && ::stat(path.c_str(), &status) != 0) return errno == ELOOP;
    return !S_ISREG(status.st_mode) || static_cast<std::uintmax_t>(status.st_size) > files::kLargestReadable;
}

/// Opens a log for appending, moving aside once what stands in its way. A link is never written through, and a pipe
/// never waited on.
int OpenForAppend(const fs::path& path) {
    for (int attempt = 0;; ++attempt) {
        OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOFOLLOW, kSharedMode);
        if (file.IsOpen()) {
            struct stat status{};
            if (::fstat(file.Descriptor(), &status) != 0) Fail("examine", path);
            if (S_ISREG(status.st_mode)) return file.Release();
        } else if (errno != EISDIR && errno != ELOOP && errno != ENXIO && errno != EWOULDBLOCK) {
            Fail("append to", path);
        }
        if (attempt > 0) throw FileError(fmt::format("Cannot append to {}: it is no regular file", path.string()));
        if (file.IsOpen()) file.Close();
        Log::Warning("{} is no file and is kept as {}", path.string(), files::MoveAside(path).filename().string());
    }
}

void WriteTemporary(const fs::path& temporary, const fs::path& path, std::string_view bytes, mode_t mode) {
    if (IsFaulted(WriteStep::Open, path)) Fail("create", temporary);
    // A leftover from a crash would keep its own permissions, so the file is always made anew.
    ClearTheWay(temporary);
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) Fail("delete", temporary);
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

/// Whether NAME.sum lists the digest of the bytes, or there is none to say otherwise.
template <class DigestOfBytes>
bool IsVouchedFor(const fs::path& path, const DigestOfBytes& digestOfBytes) {
    std::optional<std::string> digests;
    try {
        digests = files::Read(ChecksumOf(path));
    } catch (const FileError&) {
        // A checksum that cannot be read says nothing against the file, and the next save replaces it.
        return true;
    }
    if (!digests) return true;
    const std::vector<std::string> listed = Split(*digests, '\n');
    return std::ranges::find(listed, digestOfBytes()) != listed.end();
}

/// The digest of what the file holds now, when that is a save of ours, so that a crash in the middle of replacing it
/// leaves bytes that the checksum still vouches for.
std::optional<std::string> DigestOfReplaced(const fs::path& path) {
    std::optional<std::string> bytes;
    try {
        bytes = files::Read(path);
    } catch (const FileError&) {
        // What cannot be read is no save to come back to.
        return std::nullopt;
    }
    if (!bytes) return std::nullopt;
    std::string digest = DigestOf(*bytes);
    if (!IsVouchedFor(path, [&] { return digest; })) return std::nullopt;
    return digest;
}

fs::path TemporaryOf(const fs::path& path) {
    return path.string() + ".tmp";
}

void RenameOver(const fs::path& from, const fs::path& path) {
    if (IsFaulted(WriteStep::Rename, path) || ::rename(from.c_str(), path.c_str()) != 0) Fail("replace", path);
}

/// Writes and flushes the bytes under the file's temporary name, ready to be renamed over it.
void Prepare(const fs::path& path, std::string_view bytes, mode_t mode) {
    ClearTheWay(path);
    try {
        WriteTemporary(TemporaryOf(path), path, bytes, mode);
    } catch (const FileError&) {
        ::unlink(TemporaryOf(path).c_str());
        throw;
    }
}

void Rename(const fs::path& from, const fs::path& path) {
    try {
        RenameOver(from, path);
    } catch (const FileError&) {
        ::unlink(from.c_str());
        throw;
    }
}

/// Gives the file's bytes the backup's name as well, so that at no instant is either name missing. Where the folder
/// holds no links, the file is renamed instead, and for an instant only the backup stands.
void LinkOver(const fs::path& path, const fs::path& backup) {
    const fs::path temporary = TemporaryOf(backup);
    ClearTheWay(temporary);
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) Fail("delete", temporary);
    if (IsFaulted(WriteStep::Rename, backup) || ::link(path.c_str(), temporary.c_str()) != 0) {
        if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) Fail("keep a backup of", path);
        RenameOver(path, backup);
        return;
    }
    Rename(temporary, backup);
}

/// The new bytes under the file's name, but not surely in its folder before SyncFolderOf.
void Install(const fs::path& path, std::string_view bytes, mode_t mode) {
    Prepare(path, bytes, mode);
    Rename(TemporaryOf(path), path);
}

void Replace(const fs::path& path, std::string_view bytes, mode_t mode) {
    Install(path, bytes, mode);
    SyncFolderOf(path);
}

/// What a checksum lists: the digest of the bytes, then that of what they replace, when it was a save of ours.
std::string DigestsOf(const std::string& digest, const std::optional<std::string>& replaced) {
    std::string digests = digest + '\n';
    if (replaced && *replaced != digest) digests += *replaced + '\n';
    return digests;
}

}  // namespace

namespace files {

std::optional<std::string> Read(const fs::path& path) {
    // A pipe would otherwise keep the open waiting for a writer.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
    if (!file.IsOpen()) Fail("open", path);
    struct stat status{};
    if (::fstat(file.Descriptor(), &status) != 0) Fail("examine", path);
    if (!S_ISREG(status.st_mode)) throw FileError(fmt::format("Cannot read {}: it is no regular file", path.string()));
    const auto tooLarge = [&] {
        return FileError(fmt::format("Cannot read {}: it is larger than {} bytes", path.string(), kLargestReadable));
    };
    if (static_cast<std::uintmax_t>(status.st_size) > kLargestReadable) throw tooLarge();
    std::string bytes;
    std::array<char, std::size_t{16} << 10> block;
    while (const ssize_t count = ::read(file.Descriptor(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(block.data(), count);
        if (bytes.size() > kLargestReadable) throw tooLarge();
    }
    return bytes;
}

void WriteDurably(const fs::path& path, std::string_view bytes, Access access) {
    const mode_t mode = access == Access::OwnerOnly ? kOwnerOnlyMode : kSharedMode;
    Replace(ChecksumOf(path), DigestsOf(DigestOf(bytes), DigestOfReplaced(path)), mode);
    Replace(path, bytes, mode);
}

// Both checksums list what their files hold before and after, and are in the folder before either file is renamed,
// so whichever renames a crash lets through, what stands under each name is vouched for.
bool WriteDurablyOverBackup(const fs::path& path, std::string_view bytes, const fs::path& backup, std::string_view held,
                            std::string_view writer, Access access) {
    const mode_t mode = access == Access::OwnerOnly ? kOwnerOnlyMode : kSharedMode;
    const std::string heldDigest = DigestOf(held);
    bool backupVouched = false;
    try {
        ClearTheWay(backup);
        Install(ChecksumOf(backup), DigestsOf(heldDigest, DigestOfReplaced(backup)), mode);
        backupVouched = true;
    } catch (const FileError& error) {
        // The new state is worth writing even when the backup cannot be; the old backup stays as it was.
        ReportFailedSave(error, writer);
    }
    Install(ChecksumOf(path), DigestsOf(DigestOf(bytes), heldDigest), mode);
    SyncFolderOf(path);

    Prepare(path, bytes, mode);
    if (backupVouched) {
        try {
            LinkOver(path, backup);
        } catch (const FileError& error) {
            ReportFailedSave(error, writer);
            backupVouched = false;
        }
    }
    Rename(TemporaryOf(path), path);
    SyncFolderOf(path);
    return backupVouched;
}

bool MatchesChecksum(const fs::path& path, std::string_view bytes) {
    return IsVouchedFor(path, [&] { return cipher::Digest(bytes); });
}

bool HasChecksum(const fs::path& path) {
    struct stat status{};
    return ::lstat(ChecksumOf(path).c_str(), &status) == 0;
}

std::optional<std::string> ReadOrSetAside(const fs::path& path) {
    try {
        return Read(path);
    } catch (const FileError& error) {
        if (!IsStandIn(path)) {
            Log::Warning("{}; it is left as it is", error.what());
            return std::nullopt;
        }
        try {
            Log::Warning("{}; it is kept as {}", error.what(), MoveAside(path).filename().string());
        } catch (const FileError& stuck) {
            Log::Warning("{}, and it stays in the way: {}", error.what(), stuck.what());
        }
        return std::nullopt;
    }
}

void Append(const fs::path& path, std::string_view bytes) {
    AppendFile log(path);
    log.Append(bytes);
}

AppendFile::AppendFile(fs::path path) : path(std::move(path)) {}

AppendFile::~AppendFile() {
    Close();
}

void AppendFile::Append(std::string_view bytes) {
    if (descriptor < 0) descriptor = OpenForAppend(path);
    if (IsFaulted(WriteStep::Append, path) || !WriteAll(descriptor, bytes)) {
        const int error = errno;
        Close();
        Fail("append to", path, error);
    }
}

void AppendFile::Close() {
    if (descriptor >= 0) ::close(std::exchange(descriptor, -1));
}

void Remove(const fs::path& path) {
    for (const fs::path& each : {path, ChecksumOf(path)}) {
        if (::unlink(each.c_str()) != 0 && errno != ENOENT) Fail("delete", each);
    }
}

fs::path MoveAside(const fs::path& path) {
    fs::path aside = path.string() + ".unreadable";
    for (int number = 2; ::access(aside.c_str(), F_OK) == 0; ++number) {
        aside = fmt::format("{}.unreadable.{}", path.string(), number);
    }
    if (::rename(path.c_str(), aside.c_str()) != 0) Fail("move aside", path);
    return aside;
}

void ReportFailedSave(const FileError& error, std::string_view writer) {
    if (!failingWriters->emplace(writer).second) return;
    if (writer.empty()) {
        Log::Error("{}; the game goes on and saves again later", error.what());
    } else {
        Log::Error("{}; the game goes on and saves {} again later", error.what(), writer);
    }
}

void ReportSave(std::string_view writer) {
    const auto found = failingWriters->find(writer);
    if (found == failingWriters->end()) return;
    failingWriters->erase(found);
    if (writer.empty()) {
        Log::Info("Saving works again");
    } else {
        Log::Info("Saving works again for {}", writer);
    }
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
