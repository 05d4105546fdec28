#include "engine/core/engine_prefs.h"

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

}  // namespace
}  // namespace zarv
