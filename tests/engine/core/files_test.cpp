/*
 * Drives durable writes, their checksums and backups, and the reports of failed saves against real
 * files in a temporary folder that the fixture makes and removes. A scoped fault is given the step
 * and path of a write, and the error number it returns makes that step fail, so a test can stop a
 * save at one chosen point. The tests then read the folder back and check which bytes stand under
 * which name and whether the checksum vouches for them. The fixture also collects what is logged,
 * and tests take it out to compare or discard it.
 */
#include "engine/core/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/backed_up_file.h"
#include "support/log_watch.h"

namespace zarv {
namespace {

namespace fs = std::filesystem;
using files::WriteStep;

class FilesTest : public testing::Test {
protected:
    ~FilesTest() override { fs::remove_all(folder); }

    static fs::path MakeFolder() {
        std::string pattern = fs::temp_directory_path() / "zarvelune-files-XXXXXX";
        // mkdtemp puts the final name into the pattern itself, so the string must be writable, and
        // the path is built from it before the string goes away.
        return mkdtemp(pattern.data());
    }

    // Members are initialised in the order they are declared, so the folder must stay above the
    // file path made from it.
    const fs::path folder = MakeFolder();
    const fs::path file = folder / "save.json";
    LogWatch log;
};

TEST_F(FilesTest, AFailureAtAnyStepIsReportedAndLeavesTheOldBytesOrTheNewWithTheirChecksum) {
    const fs::path checksum = folder / "save.json.sum";
    for (const bool inTheChecksum : {true, false}) {
        for (const WriteStep step : {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Close,
                                     WriteStep::Rename, WriteStep::SyncFolder}) {
            SCOPED_TRACE(fmt::format("step {} of the {}", static_cast<int>(step), inTheChecksum ? "checksum" : "file"));
            // Brings both the file and its checksum back to "old", since the round before may have
            // left "new" behind.
            files::WriteDurably(file, "old");
            {
                // Zero lets a step pass. The fault lives only in this block, so the reads below
                // and the next round's first write run without it.
                const files::WriteFault fault([&](WriteStep current, const fs::path& path) {
                    return current == step && (path == checksum) == inTheChecksum ? ENOSPC : 0;
                });
                EXPECT_THROW(files::WriteDurably(file, "new"), FileError);
            }
            const std::string left = files::Read(file).value();
            // Only the folder sync of the file itself comes after the new bytes have taken the
            // name, so the call throws and "new" still stays. A failure anywhere in the checksum
            // leaves "old", because the file has not been replaced by then.
            EXPECT_EQ(left, step == WriteStep::SyncFolder && !inTheChecksum ? "new" : "old");
            // When the checksum is already renamed but the file is not, the new checksum stands
            // beside the old bytes, so it has to vouch for both.
            EXPECT_TRUE(files::MatchesChecksum(file, left));
            // The save and its checksum are the two entries; a third would be a temporary file
            // left behind.
            EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
        }
    }
}

// A failed step stands for a crash there: every name must then hold what its checksum vouches for, and the file the
// old save or the new one.
TEST_F(FilesTest, ReplacingOverTheBackupLeavesTheOldSaveOrTheNewWhereverItStops) {
    const fs::path backup = folder / "save.json.bak";
    const fs::path names[] = {file, folder / "save.json.sum", backup, folder / "save.json.bak.sum"};
    for (const fs::path& failing : names) {
        for (const WriteStep step : {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Close,
                                     WriteStep::Rename, WriteStep::SyncFolder}) {
            SCOPED_TRACE(fmt::format("step {} of {}", static_cast<int>(step), failing.filename().string()));
            // A checksum can also vouch for the bytes before the last write, so all four names are
            // cleared to keep one round from helping the next.
            for (const fs::path& each : names) fs::remove(each);
            files::WriteDurably(backup, "older");
            files::WriteDurably(file, "old");
            bool threw = false;
            bool failed = false;
            bool backupKept = false;
            {
                const files::WriteFault fault([&](WriteStep current, const fs::path& path) {
                    const bool fails = current == step && path == failing;
                    // Stays true once the fault was hit. The checks below go by this and do not
                    // assume that the chosen step takes place for the chosen name.
                    failed = failed || fails;
                    return fails ? EIO : 0;
                });
                try {
                    backupKept = files::WriteDurablyOverBackup(file, "new", backup, "old", "the test save");
                } catch (const FileError&) {
                    threw = true;
                }
            }
            const std::string kept = files::Read(backup).value();
            EXPECT_TRUE(files::MatchesChecksum(backup, kept)) << kept;
            const std::string left = files::Read(file).value();
            EXPECT_TRUE(files::MatchesChecksum(file, left)) << left;
            EXPECT_THAT(left, testing::AnyOf("old", "new"));
            if (!threw) EXPECT_EQ(left, "new");
            // Only a failure in the backup's steps lets the save go on, and that backup keeps what it held.
            if (!threw) EXPECT_EQ(kept, failed ? "older" : "old");
            if (!threw) EXPECT_EQ(backupKept, !failed);
            // Whether the save threw or went on, no temporary file may remain.
            EXPECT_EQ(std::ranges::count_if(
                          fs::directory_iterator(folder),
                          [](const fs::directory_entry& each) { return each.path().extension() == ".tmp"; }),
                      0);
            // Errors logged in this round are dropped, so they do not pile up over the rounds.
            log.TakeErrors();
        }
    }
    // Without a fault the old save is the backup, vouched for, and a crash in the next save may leave either.
    for (const fs::path& each : names) fs::remove(each);
    files::WriteDurably(file, "old");
    EXPECT_TRUE(files::WriteDurablyOverBackup(file, "new", backup, "old", "the test save"));
    EXPECT_EQ(files::Read(file), "new");
    EXPECT_EQ(files::Read(backup), "old");
    // The file holds "new" by now, but its checksum still accepts "old", the bytes a stop before
    // the rename would have left.
    EXPECT_TRUE(files::MatchesChecksum(file, "old"));
    EXPECT_TRUE(files::MatchesChecksum(backup, "old"));
}

TEST_F(FilesTest, ABackedUpFileWritesOnlyChangesAndRecoversItsBackupAfterAFailedSave) {
    BackedUpFile saved(file, "the test save");
    // Accepts any content, so what Load reports depends on the files alone.
    const BackedUpFile::Reader reader{.accepts = [](const std::string&) { return true; }};
    EXPECT_EQ(saved.Load(reader), BackedUpFile::Found::Nothing);
    saved.Save("a");
    saved.Save("b");
    {
        // With each step failing, a save that returns normally shows that it had nothing to write.
        const files::WriteFault everyStep([](WriteStep, const fs::path&) { return EIO; });
        EXPECT_NO_THROW(saved.Save("b")) << "the file holds those bytes already";
        EXPECT_THROW(saved.Save("c"), FileError);
    }
    log.TakeErrors();
    EXPECT_EQ(files::Read(file), "b");
    // The failed attempt must not count "c" as saved, or this call would be skipped as unchanged.
    // The backup then takes "b", the last bytes that really reached the file.
    saved.Save("c");
    EXPECT_EQ(files::Read(file), "c");
    EXPECT_EQ(files::Read(saved.BackupPath()), "b");
    EXPECT_TRUE(files::MatchesChecksum(saved.BackupPath(), "b"));

    BackedUpFile again(file, "the test save");
    EXPECT_EQ(again.Load(reader), BackedUpFile::Found::File);
    // This object never wrote "c"; it met those bytes in Load and still keeps them as the backup
    // when "d" replaces them.
    again.Save("d");
    EXPECT_EQ(files::Read(saved.BackupPath()), "c");
    EXPECT_TRUE(files::MatchesChecksum(saved.BackupPath(), "c"));
}

TEST_F(FilesTest, AChecksumFindsDamageThatStillParsesAndLetsAFileWithoutOnePass) {
    files::WriteDurably(file, R"({"Tutorial": 1})");
    EXPECT_TRUE(files::MatchesChecksum(file, R"({"Tutorial": 1})"));
    // One letter differs and the text is still valid JSON, so only the checksum can tell.
    EXPECT_FALSE(files::MatchesChecksum(file, R"({"Tutorjal": 1})"));
    files::WriteDurably(file, R"({"Tutorial": 2})");
    EXPECT_TRUE(files::MatchesChecksum(file, R"({"Tutorial": 1})")) << "what a crash in that write could have left";
    // The checksum reaches back one write: it now accepts 3 and 2, and 1 has dropped out.
    files::WriteDurably(file, R"({"Tutorial": 3})");
    EXPECT_FALSE(files::MatchesChecksum(file, R"({"Tutorial": 1})"));
    // Saves know the digests of what they wrote; bytes changed by hand since are still no save of ours.
    files::Append(file, " ");
    // The file held 3 with a space after it, which matches no recorded digest. Neither those bytes
    // nor the 3 before them are carried over as the previous save.
    files::WriteDurably(file, R"({"Tutorial": 4})");
    EXPECT_FALSE(files::MatchesChecksum(file, R"({"Tutorial": 3} )"));
    EXPECT_FALSE(files::MatchesChecksum(file, R"({"Tutorial": 3})"));
    // The file held 4 untouched this time, so 4 is carried over as the previous save beside the
    // new 3.
    files::WriteDurably(file, R"({"Tutorial": 3})");
    EXPECT_TRUE(files::MatchesChecksum(file, R"({"Tutorial": 4})"));

    // Append makes this file without a checksum, and a file that has none passes.
    files::Append(folder / "hand-written.json", "{}");
    EXPECT_TRUE(files::MatchesChecksum(folder / "hand-written.json", "{}"));
    files::Remove(file);
    EXPECT_FALSE(fs::exists(folder / "save.json.sum"));
}

TEST_F(FilesTest, OnlyARegularFileIsReadAndWhatIsNoFileIsMovedOutOfASavesWay) {
    // Opening a pipe for reading can wait for a writer, and the zero device never ends, so both
    // must be refused and not read.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zeros");
    for (const char* name : {"pipe", "zeros"}) EXPECT_THROW(files::Read(folder / name), FileError) << name;

    // Puts a folder with something in it where the temporary file of save.json would go, so that
    // it cannot be cleared like a plain file.
    fs::create_directories(folder / "save.json.tmp" / "inside");
    fs::create_directory(folder / "keys.json");
    for (const fs::path& path : {file, folder / "keys.json", folder / "pipe", folder / "zeros"}) {
        files::WriteDurably(path, "saved");
        EXPECT_EQ(files::Read(path), "saved") << path;
    }
    // The inner folder is still there, so what stood in the way was renamed and not deleted.
    EXPECT_TRUE(fs::is_directory(folder / "save.json.tmp.unreadable" / "inside"));
    EXPECT_TRUE(fs::is_directory(folder / "keys.json.unreadable"));
    EXPECT_TRUE(fs::is_fifo(folder / "pipe.unreadable"));
}

/// What the game keeps for itself is read and added to only as regular files: whatever else stands under the name is
/// moved aside at once, without waiting on it, and a file in its place goes on.
TEST_F(FilesTest, AKeptFileThatIsNoFileIsMovedAsideWhenReadOrAddedTo) {
    const struct {
        std::string_view kind;
        std::function<void(const fs::path&)> make;
        /// A large log is still a log: its writer keeps it to its size.
        bool inALogsWay = true;
    } standIns[] = {{"folder", [](const fs::path& path) { fs::create_directory(path); }},
                    {"pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
                    {"device", [](const fs::path& path) { fs::create_symlink("/dev/null", path); }},
                    {"loop", [](const fs::path& path) { fs::create_symlink(path.filename(), path); }},
                    {"too large",
                     [](const fs::path& path) {
                         // Append creates the file, as resize_file needs one that exists; it is
                         // then stretched to one byte over the limit.
                         files::Append(path, "[");
                         fs::resize_file(path, files::kLargestReadable + 1);
                     },
                     false}};
    for (const auto& [kind, make, inALogsWay] : standIns) {
        SCOPED_TRACE(kind);
        for (const bool appended : {false, true}) {
            if (appended && !inALogsWay) continue;
            // Gives each case its own name, such as "pipe-false" and "pipe-true", so their
            // ".unreadable" files do not collide.
            const fs::path path = folder / fmt::format("{}-{}", kind, appended);
            make(path);
            if (appended) {
                files::Append(path, "line\n");
                // The second line must join the first in the regular file that took the place;
                // moving that aside too would leave a single line.
                files::Append(path, "line\n");
                EXPECT_EQ(files::Read(path), "line\nline\n");
            } else {
                EXPECT_EQ(files::ReadOrSetAside(path), std::nullopt);
                // symlink_status looks at the link itself, where a plain exists would follow it to
                // the device or round the loop.
                EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
            }
            EXPECT_TRUE(fs::exists(fs::symlink_status(path.string() + ".unreadable")));
        }
    }
    EXPECT_EQ(fs::read_symlink(folder / "device-true.unreadable"), "/dev/null") << "the link is moved, not its end";

    // A file that is only unreadable for now, as one without permission, is the player's still and stays.
    files::Append(file, "{}");
    fs::permissions(file, fs::perms::none);
    // A user such as root can read the file in spite of its permissions, so the check runs only
    // where access is really denied.
    if (::access(file.c_str(), R_OK) != 0) {
        EXPECT_EQ(files::ReadOrSetAside(file), std::nullopt);
        EXPECT_TRUE(fs::exists(file));
    }
    EXPECT_EQ(files::ReadOrSetAside(folder / "missing"), std::nullopt);
    // Setting files aside, denied access and a missing file are not errors in the log.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(FilesTest, ARefusedWriteIsToldOnceForEachWriterAndOnceMoreWhenItWorksAgain) {
    const FileError full("Cannot write: No space left on device");
    // Three rounds for two writers make six reports, of which only the first for each writer is
    // logged.
    for (int round = 0; round < 3; ++round) {
        files::ReportFailedSave(full);
        files::ReportFailedSave(full, "the receipts");
    }
    // One writer that works again says nothing for another that still fails.
    files::ReportSave("the receipts");
    // Repeated success is silent too, and the unnamed writer's next failure is still part of the
    // one already told.
    files::ReportSave("the receipts");
    files::ReportFailedSave(full);
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre("Cannot write: No space left on device; the game goes on and saves again later",
                                     testing::EndsWith("; the game goes on and saves the receipts again later")));
    EXPECT_THAT(log.TakeInfos(), testing::ElementsAre("Saving works again for the receipts"));

    // The receipts had worked in between, so this failure is told anew. The unnamed writer had
    // been failing since the first round, so its success is news as well.
    files::ReportFailedSave(full, "the receipts");
    files::ReportSave();
    files::ReportSave("the receipts");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("the receipts")));
    EXPECT_THAT(log.TakeInfos(), testing::ElementsAre("Saving works again", "Saving works again for the receipts"));
}

}  // namespace
}  // namespace zarv
