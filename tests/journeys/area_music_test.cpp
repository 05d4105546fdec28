#include "game/hud/feedback/audio_source_manager.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

/// The Deep Sea's areas each play a tune of their own, the Hearth the sea's.
class AreaMusicJourney : public DeepSeaTest {
protected:
    static std::vector<std::string> Loops() {
        std::vector<std::string> playing;
        for (const AudioSource* source : AudioSourceManager::Instance()->FindAll<AudioSource>()) {
            if (source->IsPlaying() && source->Loop()) playing.push_back(source->Clip().Address());
        }
        return playing;
    }
};

TEST_F(AreaMusicJourney, EachAreaHasItsTuneAndTheHearthTheSeas) {
    StartInTheDeepSea();
    const Vec3 sea(1000, -20, 0);
    WarpTo(sea + Vec3(0, 0, 6));
    Wait(3);
    EXPECT_THAT(Loops(), testing::Contains("music_deep_sea"));

    const std::vector<std::pair<Vec3, std::string>> areas = {{{-70, 0, 10}, "music_deep_ashfall"},
                                                             {{0, 0, -74}, "music_deep_glowworm"},
                                                             {{130, 0, 78}, "music_deep_throne"}};
    for (const auto& [place, tune] : areas) {
        WarpTo(sea + place);
        Wait(3);
        EXPECT_THAT(Loops(), testing::Contains(tune));
        EXPECT_THAT(Loops(), testing::Not(testing::Contains("music_deep_sea")));
    }

    // Back at the base, and after a start there, the sea's own again.
    WarpTo(sea + Vec3(0, 0, 6));
    Wait(3);
    EXPECT_THAT(Loops(), testing::Contains("music_deep_sea"));
    WarpTo(sea + Vec3(0, 0, -74));
    Restart();
    Wait(3);
    EXPECT_THAT(Loops(), testing::Contains("music_deep_glowworm"));
}

}  // namespace
}  // namespace zarv
