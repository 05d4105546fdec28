#include <set>

#include "driver/autoplayer/autoplayer.h"
#include "engine/core/files.h"
#include "journeys/sturdiness/sturdiness_test.h"

namespace zarv {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kMinute = 60;

/// The words that tell which writer a refusal is of: what it saves, after the system's reason.
std::string WriterOf(const std::string& line) {
    const std::size_t words = line.rfind("; the game goes on");
    return words == std::string::npos ? line : line.substr(words);
}

class FullDisk : public SturdinessTest {};

/// A phone whose storage is full for twenty minutes of play, put away now and then as phones are, with every video
/// watched so that the ads' records are written too.
TEST_F(FullDisk, IsToldOnceForEachWriterAndOnceMoreWhenItClears) {
    Seed(1);
    PlaceSave("middle");
    std::set<std::string> refused;
    std::vector<std::string> errors;
    {
        const files::WriteFault full([&](files::WriteStep, const std::filesystem::path& path) {
            // A save's checksum is written first, and refused first.
            std::string name = path.filename().string();
            if (name.ends_with(".sum")) name.resize(name.size() - 4);
            refused.insert(name);
            return ENOSPC;
        });
        Start();
        Autoplayer player(*game, {.watchesVideos = true});
        for (int minute = 0; minute < 20; ++minute) {
            player.Play(kMinute);
            if (minute % 5 == 4) game->Away(kMinute);
        }
        ExpectSoundState();
        errors = log.TakeErrors();
    }
    EXPECT_THAT(errors, Each(HasSubstr("No space left on device; the game goes on and saves")));
    std::set<std::string> writers;
    for (const std::string& line : errors) {
        EXPECT_TRUE(writers.insert(WriterOf(line)).second) << "told twice: " << line;
    }
    for (const char* file : {"storage.json", "engine-prefs.json", "analytics.jsonl", "recent_shown_ecpms",
                             "notifications.json", "crash_keys"}) {
        EXPECT_TRUE(refused.contains(file)) << file << " was not written, so this tells nothing of it";
        EXPECT_THAT(errors, testing::Contains(HasSubstr(file))) << file;
    }

    // Room again: each writer says so when it next writes, once, and the play is saved.
    const double before = game->SecondsPlayed();
    Autoplayer(*game, {.watchesVideos = true}).Play(5 * kMinute);
    game->Away(kMinute);
    game->Quit();
    EXPECT_GT(game->SecondsPlayed(), before);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    std::vector<std::string> cleared;
    for (const std::string& line : log.TakeInfos()) {
        if (line.starts_with("Saving works again")) cleared.push_back(line);
    }
    EXPECT_LE(cleared.size(), errors.size());
    EXPECT_GE(cleared.size(), 3u) << "the progress and both preferences at least are saved again";
    EXPECT_EQ(std::set(cleared.begin(), cleared.end()).size(), cleared.size())
        << "each said once: " << testing::PrintToString(cleared);
}

}  // namespace
}  // namespace zarv
