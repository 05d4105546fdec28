#include <deque>
#include <filesystem>

#include "driver/autoplayer/autoplayer.h"
#include "engine/scene/application.h"
#include "journeys/census.h"
#include "support/journey.h"

namespace zarv {
namespace {

namespace fs = std::filesystem;

constexpr double kPlaySeconds = 8 * 60;

/// Plays the game from a fresh start and from saves along the story, each for a while by touch, and counts every
/// component type that the content holds or that the game made while it played.
class PlaythroughCensus : public Journey {
protected:
    void PlayFrom(const std::string& save) {
        game.reset();
        folders.emplace_back();
        options.dataFolder = folders.back().Path();
        if (!save.empty()) {
            const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
            fs::copy(project / "tests/journeys/sturdiness/saves" / save, options.dataFolder);
        }
        Start();
        Autoplayer player(*game);
        player.Play(kPlaySeconds);
        census.Take();
    }

    std::deque<TemporaryFolder> folders;
    Census census;
};

TEST_F(PlaythroughCensus, EveryRegisteredComponentServesOrIsListedWithItsReason) {
    for (const std::string save : {"", "late", "story", "last"}) PlayFrom(save);
    census.TakeContent();
    census.ExpectEveryComponentServesOrIsListed();
}

}  // namespace
}  // namespace zarv
