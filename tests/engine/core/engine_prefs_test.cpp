#include "engine/core/engine_prefs.h"

#include <regex>

#include "engine/core/files.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using EnginePrefsTest = EngineTest;

TEST_F(EnginePrefsTest, ValuesKeepTheirTypesAcrossARestartAndAFailedSave) {
    EnginePrefs::SetInt("launches", 3);
    EnginePrefs::SetFloat("volume", 1);
    EnginePrefs::SetString("name", "Zarv");
    {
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
    files::WriteDurably(folder / "engine-prefs.json", "{\"launches\": ");
    EXPECT_FALSE(EnginePrefs::HasKey("launches"));
    EXPECT_EQ(log.TakeWarnings().size(), 1);
    EXPECT_EQ(files::Read(folder / "engine-prefs.json.unreadable"), "{\"launches\": ");
}

TEST_F(EnginePrefsTest, AFileNestedTooDeepOrChangedSinceItsSaveIsKeptAside) {
    const std::filesystem::path path = Application::DataFolder() / "engine-prefs.json";
    std::string nested;
    for (int level = 0; level < 100000; ++level) nested += R"({"a":)";
    EnginePrefs::SetInt("launches", 3);
    EnginePrefs::Save();
    const std::string renamed = std::regex_replace(*files::Read(path), std::regex("launches"), "launchez");

    for (const std::string& damage : {nested, renamed}) {
        SCOPED_TRACE(damage.substr(0, 20));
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

TEST_F(EnginePrefsTest, AFullDiskIsToldOnceAndAgainWhenItClears) {
    {
        const files::WriteFault fullDisk(files::WriteStep::Write, ENOSPC);
        for (int pause = 0; pause < 5; ++pause) {
            EnginePrefs::SetInt("launches", pause);
            app->SetPaused(true);
            app->SetPaused(false);
        }
        EXPECT_EQ(log.TakeErrors().size(), 1);
    }
    log.TakeInfos();
    app->SetPaused(true);
    EXPECT_THAT(log.TakeInfos(), testing::Contains(testing::HasSubstr("Saving works again")));
}

}  // namespace
}  // namespace zarv
