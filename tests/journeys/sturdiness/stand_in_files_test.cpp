#include <sys/stat.h>

#include <fstream>

#include "driver/autoplayer/autoplayer.h"
#include "engine/core/files.h"
#include "journeys/sturdiness/sturdiness_test.h"

namespace zarv {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kStoreBook = "store-receipts.json";
/// What the game keeps beside the saves, each read or added to as it starts and plays.
constexpr std::array kKeptFiles = {"recent_shown_ecpms", "analytics.jsonl",    "crash_keys",
                                   "privacy_choices",    "notifications.json", kStoreBook};

/// Things that a person, a broken copy or a full device can leave under a file's name, none of which can be read as
/// one: a pipe waits for ever for a writer, the zeros never end, a loop never reaches a file.
const struct {
    std::string_view kind;
    std::function<void(const fs::path&)> make;
} kStandIns[] = {
    {"a folder", [](const fs::path& path) { fs::create_directories(path / "inside"); }},
    {"a pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    {"a link to the zeros", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
    {"a link to nothing", [](const fs::path& path) { fs::create_symlink("/dev/null", path); }},
    {"a link in a loop", [](const fs::path& path) { fs::create_symlink(path.filename(), path); }},
    {"a file too large",
     [](const fs::path& path) {
         std::ofstream{path}.put('{');
         fs::resize_file(path, files::kLargestReadable + 1);
     }},
};

class StandInFiles : public SturdinessTest {};

TEST_F(StandInFiles, AreMovedAsideAndTheGameStartsAndPlaysOn) {
    const fs::path folder = dataFolder.Path();
    for (const auto& [kind, make] : kStandIns) {
        SCOPED_TRACE(kind);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
        Seed(1);
        PlaceSave("early");
        for (const char* name : kKeptFiles) make(folder / name);

        Start();
        EXPECT_LT(game->SecondsPlayed(), 10) << "the loading screen does not wait on them";
        Autoplayer(*game, {.watchesVideos = true}).Play(30);
        game->Away(60);
        ExpectSoundState();
        game->Quit();
        // Of them all, only the store's book held what a player paid for, and its loss is told as an error.
        const std::vector<std::string> errors = log.TakeErrors();
        EXPECT_THAT(errors, ElementsAre(HasSubstr(kStoreBook)));
        const std::vector<std::string> warnings = log.TakeWarnings();
        game.reset();

        for (const std::string name : kKeptFiles) {
            // A log too large is one still, and its writer moves it on to NAME.1 as it always does.
            const bool tooLargeALog = name == "analytics.jsonl" && kind == "a file too large";
            const fs::path aside = folder / (name + (tooLargeALog ? ".1" : ".unreadable"));
            EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << aside;
            if (!tooLargeALog) EXPECT_THAT(name == kStoreBook ? errors : warnings, Contains(HasSubstr(name)));
            const fs::file_status now = fs::symlink_status(folder / name);
            EXPECT_TRUE(fs::is_regular_file(now) || !fs::exists(now)) << name << " is written as a file again";
        }
        EXPECT_NE(dataFolder.Read("analytics.jsonl"), "") << "the analytics went on";
        Start();
        EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty()) << "the next start finds nothing in the way";
        game.reset();
    }
}

}  // namespace
}  // namespace zarv
