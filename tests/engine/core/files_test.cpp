#include "engine/core/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

TEST_F(FilesTest, AFailureAtAnyStepIsReportedAndLeavesTheOldBytesOrTheNewWithTheirChecksum) {
    const fs::path checksum = folder / "save.json.sum";
    for (const bool inTheChecksum : {true, false}) {
        for (const WriteStep step : {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Close,
                                     WriteStep::Rename, WriteStep::SyncFolder}) {
            SCOPED_TRACE(fmt::format("step {} of the {}", static_cast<int>(step), inTheChecksum ? "checksum" : "file"));
            files::WriteDurably(file, "old");
            {
                const files::WriteFault fault([&](WriteStep current, const fs::path& path) {
                    return current == step && (path == checksum) == inTheChecksum ? ENOSPC : 0;
                });
                EXPECT_THROW(files::WriteDurably(file, "new"), FileError);
            }
            const std::string left = files::Read(file).value();
            EXPECT_EQ(left, step == WriteStep::SyncFolder && !inTheChecksum ? "new" : "old");
            EXPECT_TRUE(files::MatchesChecksum(file, left));
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
        }
    }
}

TEST_F(FilesTest, AChecksumFindsDamageThatStillParsesAndLetsAFileWithoutOnePass) {
    files::WriteDurably(file, R"({"Tutorial": 1})");
    EXPECT_TRUE(files::MatchesChecksum(file, R"({"Tutorial": 1})"));
    EXPECT_FALSE(files::MatchesChecksum(file, R"({"Tutorjal": 1})"));
    files::WriteDurably(file, R"({"Tutorial": 2})");
    EXPECT_TRUE(files::MatchesChecksum(file, R"({"Tutorial": 1})")) << "what a crash in that write could have left";
    files::WriteDurably(file, R"({"Tutorial": 3})");
    EXPECT_FALSE(files::MatchesChecksum(file, R"({"Tutorial": 1})"));
    // Saves know the digests of what they wrote; bytes changed by hand since are still no save of ours.
    files::Append(file, " ");
    files::WriteDurably(file, R"({"Tutorial": 4})");
    EXPECT_FALSE(files::MatchesChecksum(file, R"({"Tutorial": 3} )"));
    EXPECT_FALSE(files::MatchesChecksum(file, R"({"Tutorial": 3})"));
    files::WriteDurably(file, R"({"Tutorial": 3})");
    EXPECT_TRUE(files::MatchesChecksum(file, R"({"Tutorial": 4})"));

    files::Append(folder / "hand-written.json", "{}");
    EXPECT_TRUE(files::MatchesChecksum(folder / "hand-written.json", "{}"));
    files::Remove(file);
    EXPECT_FALSE(fs::exists(folder / "save.json.sum"));
}

TEST_F(FilesTest, OnlyARegularFileIsReadAndWhatIsNoFileIsMovedOutOfASavesWay) {
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zeros");
    for (const char* name : {"pipe", "zeros"}) EXPECT_THROW(files::Read(folder / name), FileError) << name;

    fs::create_directories(folder / "save.json.tmp" / "inside");
    fs::create_directory(folder / "keys.json");
    for (const fs::path& path : {file, folder / "keys.json", folder / "pipe", folder / "zeros"}) {
        files::WriteDurably(path, "saved");
        EXPECT_EQ(files::Read(path), "saved") << path;
    }
    EXPECT_TRUE(fs::is_directory(folder / "save.json.tmp.unreadable" / "inside"));
    EXPECT_TRUE(fs::is_directory(folder / "keys.json.unreadable"));
    EXPECT_TRUE(fs::is_fifo(folder / "pipe.unreadable"));
}

}  // namespace
}  // namespace zarv
