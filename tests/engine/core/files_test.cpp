#include "engine/core/files.h"

#include <gtest/gtest.h>

namespace zarv {
namespace {

namespace fs = std::filesystem;
using files::WriteStep;

class FilesTest : public testing::Test {
protected:
    ~FilesTest() override { fs::remove_all(folder); }

    static fs::path MakeFolder() {
        std::string pattern = fs::temp_directory_path() / "zarvelune-files-XXXXXX";
        return mkdtemp(pattern.data());
    }

    const fs::path folder = MakeFolder();
    const fs::path file = folder / "save.json";
};

TEST_F(FilesTest, AFailureAtAnyStepIsReportedAndLeavesTheOldBytesOrTheNew) {
    for (const WriteStep step : {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Close,
                                 WriteStep::Rename, WriteStep::SyncFolder}) {
        SCOPED_TRACE(static_cast<int>(step));
        files::WriteDurably(file, "old");
        const files::WriteFault fault(step, ENOSPC);
        EXPECT_THROW(files::WriteDurably(file, "new"), FileError);
        EXPECT_EQ(files::Read(file), step == WriteStep::SyncFolder ? "new" : "old");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    }
}

TEST_F(FilesTest, ASecretIsPrivateEvenOverALeftoverTemporaryFile) {
    files::Append(file.string() + ".tmp", "left by a crash");
    files::WriteDurably(file, "key", files::Access::OwnerOnly);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(files::Read(file), "key");
}

TEST_F(FilesTest, MissingDiffersFromUnreadableAndMovingAsideNeverOverwrites) {
    EXPECT_THROW(files::Read(folder), FileError);
    for (const char* bytes : {"first", "second"}) {
        files::WriteDurably(file, bytes);
        files::MoveAside(file);
    }
    EXPECT_EQ(files::Read(file), std::nullopt);
    EXPECT_EQ(files::Read(folder / "save.json.unreadable"), "first");
    EXPECT_EQ(files::Read(folder / "save.json.unreadable.2"), "second");
}

TEST_F(FilesTest, AFolderHasOneHolderAtATime) {
    {
        const FolderLock lock(folder / "data");
        EXPECT_THROW(FolderLock(folder / "data"), FileError);
    }
    EXPECT_NO_THROW(FolderLock(folder / "data"));
    files::WriteDurably(file, "");
    EXPECT_THROW(FolderLock(file / "data"), FileError);
}

}  // namespace
}  // namespace zarv
