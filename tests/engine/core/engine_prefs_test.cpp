/*
 * Stores preferences, damages or blocks their file, restarts the engine and checks what is read
 * back and what is logged. A damaged file is moved aside under the name .unreadable, and the
 * values come from the backup or from what could still be read. Pausing the app is what triggers a
 * save in the tests of a full disk.
 */
#include "engine/core/engine_prefs.h"

#include <functional>
#include <regex>

#include "engine/core/files.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using EnginePrefsTest = EngineTest;

TEST_F(EnginePrefsTest, ValuesKeepTheirTypesAcrossARestartAndAFailedSave) {
    EnginePrefs::SetInt("launches", 3);
    // A whole number on purpose: written without its type it would come back as an integer, and
    // the lookup as an integer below would find 1 instead of its fallback.
    EnginePrefs::SetFloat("volume", 1);
    EnginePrefs::SetString("name", "Zarv");
    {
        // Lasts to the end of the block. The save on pausing fails within it, so the values must
        // stay in memory for a later save to write.
        const files::WriteFault fullDisk(files::WriteStep::Write, ENOSPC);
        app->SetPaused(true);
        EXPECT_EQ(log.TakeErrors().size(), 1);
    }
    Restart();
    EXPECT_EQ(EnginePrefs::GetInt("launches"), 3);
    EXPECT_EQ(EnginePrefs::GetFloat("volume"), 1);
    EXPECT_EQ(EnginePrefs::GetInt("volume", -1), -1);
    EXPECT_EQ(EnginePrefs::GetString("name"), "Zarv");
}

TEST_F(EnginePrefsTest, AnUnreadableFileIsKeptAside) {
    const std::filesystem::path folder = Application::DataFolder();
    // Written before the test first touches the preferences, which are read at that first use.
    files::WriteDurably(folder / "engine-prefs.json", "{\"launches\": ");
    EXPECT_FALSE(EnginePrefs::HasKey("launches"));
    EXPECT_EQ(log.TakeWarnings().size(), 1);
    EXPECT_EQ(files::Read(folder / "engine-prefs.json.unreadable"), "{\"launches\": ");
}

TEST_F(EnginePrefsTest, AFileNestedTooDeepOrChangedSinceItsSaveIsKeptAside) {
    const std::filesystem::path path = Application::DataFolder() / "engine-prefs.json";
    std::string nested;
    // Deep enough to exhaust the stack of a parser that recurses without a limit.
    for (int level = 0; level < 100000; ++level) nested += R"({"a":)";
    EnginePrefs::SetInt("launches", 3);
    EnginePrefs::Save();
    // Still valid JSON of the same length, so parsing alone cannot tell that it was changed.
    const std::string renamed = std::regex_replace(*files::Read(path), std::regex("launches"), "launchez");

    for (const std::string& damage : {nested, renamed}) {
        SCOPED_TRACE(damage.substr(0, 20));
        // Creates the file if the round before moved it away, as resize_file throws on a missing
        // one.
        files::Append(path, "");
        std::filesystem::resize_file(path, 0);
        files::Append(path, damage);
        Restart();
        EXPECT_FALSE(EnginePrefs::HasKey("launches"));
        EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("engine-prefs.json is unreadable")));
        EXPECT_EQ(files::Read(path.string() + ".unreadable"), damage);
        std::filesystem::remove(path.string() + ".unreadable");
    }
    EXPECT_EQ(EnginePrefs::GetInt("launchez"), 3) << "what could be read is kept";
}

TEST_F(EnginePrefsTest, ADamagedFileGivesWayToItsBackupAndTheIdsSurvive) {
    namespace fs = std::filesystem;
    const fs::path path = Application::DataFolder() / "engine-prefs.json";
    const auto spoil = [&](const std::string& bytes, bool keepChecksum) {
        // Read before anything is removed, so that the old checksum can be put back beside the new
        // bytes.
        const std::string sum = files::Read(path.string() + ".sum").value_or("");
        fs::remove(path);
        files::Append(path, bytes);
        fs::remove(path.string() + ".sum");
        if (keepChecksum) files::Append(path.string() + ".sum", sum);
    };
    // The damages run only after both saves below, since they read the file that those leave. A
    // missing checksum counts as damage too, and a folder that is not empty cannot simply be
    // replaced by a file.
    const std::vector<std::pair<std::string, std::function<void()>>> damages{
        {"truncated", [&] { spoil(files::Read(path)->substr(0, 20), true); }},
        {"a key renamed", [&] { spoil(std::regex_replace(*files::Read(path), std::regex("player"), "playes"), true); }},
        {"a key renamed without the checksum",
         [&] { spoil(std::regex_replace(*files::Read(path), std::regex("player"), "playes"), false); }},
        {"a folder", [&] { fs::remove(path), fs::create_directories(path / "inside"); }}};
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Clears the backup and the set-aside file of the previous round, which could otherwise
        // answer for this one.
        for (const fs::path& file : fs::directory_iterator(Application::DataFolder())) fs::remove_all(file);
        Restart();
        EnginePrefs::SetString("player", "P-1");
        EnginePrefs::Save();
        EnginePrefs::SetInt("launches", 2);
        // The second save makes the first one the backup, which therefore holds the player but not
        // the launches. The 0 read at the end shows that the values came from there.
        EnginePrefs::Save();
        damage();
        Restart();
        EXPECT_EQ(EnginePrefs::GetString("player"), "P-1");
        EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr("engine-prefs.json is unreadable")));
        EXPECT_TRUE(fs::exists(path.string() + ".unreadable"));
        // The file is whole again at once, and the backup was not written over by it.
        Restart();
        EXPECT_EQ(EnginePrefs::GetString("player"), "P-1");
        EXPECT_EQ(EnginePrefs::GetInt("launches"), 0);
        EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
    }
}

TEST_F(EnginePrefsTest, AFullDiskIsToldOnceAndAgainWhenItClears) {
    {
        const files::WriteFault fullDisk(files::WriteStep::Write, ENOSPC);
        for (int pause = 0; pause < 5; ++pause) {
            // A new value each time gives every pause something to save, so five saves fail and
            // one error is logged.
            EnginePrefs::SetInt("launches", pause);
            app->SetPaused(true);
            app->SetPaused(false);
        }
        EXPECT_EQ(log.TakeErrors().size(), 1);
    }
    // Empties the log, so that the message found below can only come from the pause that follows.
    log.TakeInfos();
    app->SetPaused(true);
    EXPECT_THAT(log.TakeInfos(), testing::Contains(testing::HasSubstr("Saving works again")));
}

}  // namespace
}  // namespace zarv
