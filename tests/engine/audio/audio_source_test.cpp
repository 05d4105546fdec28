#include "engine/audio/audio_source.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    ~AudioSourceTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    /// A device that writes what it plays to a file.
    std::unique_ptr<AudioDevice> OpenRecorder() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        return AudioDevice::Open();
    }

    float LoudestRecorded() const {
        std::ifstream file(recording, std::ios::binary);
        float loudest = 0;
        for (float sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
            loudest = std::max(loudest, std::abs(sample));
        }
        return loudest;
    }

    /// The device plays in real time, on its own thread.
    bool RunUntilLouderThan(float level) {
        return RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return LoudestRecorded() > level;
            },
            30);
    }

    std::filesystem::path recording = dataFolder.Path() / "output.raw";
    AudioSource& source = Spawn(R"({ "components": { "AudioSource": {
        "clip": { "voices": [{ "notes": ["A4"] }], "peak": 0.6 } } } })")
                              .Require<AudioSource>();
};

TEST_F(AudioSourceTest, WithoutADeviceItKeepsTimeInSilence) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    ASSERT_EQ(AudioDevice::Open(), nullptr);

    Time::SetScale(0);
    source.Play();
    Frames(55);
    EXPECT_TRUE(source.IsPlaying());
    Frames(10);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    Frames(200);
    source.SetClip(source.Clip());
    EXPECT_TRUE(source.IsPlaying());
    source.SetClip(Asset<AudioClip>::Load("ambience"));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopReachesTheDeviceAndFollowsTheVolume) {
    const auto device = OpenRecorder();
    ASSERT_TRUE(device);
    source.SetLoop(true);
    source.SetVolume(0.5f);
    source.Play();
    ASSERT_TRUE(RunUntilLouderThan(0.29f));
    EXPECT_LT(LoudestRecorded(), 0.31f);

    source.SetVolume(1);
    EXPECT_TRUE(RunUntilLouderThan(0.59f));
}

TEST_F(AudioSourceTest, MoreOneShotsThanChannelsNeitherClipNorTouchTheGamesRandom) {
    const auto device = OpenRecorder();
    ASSERT_TRUE(device);
    const RandomStream before = Random::State();
    for (int count = 0; count < 50; ++count) source.PlayOneShot(Asset<AudioClip>::Load("suicide_fish_explosion"));
    ASSERT_TRUE(RunUntilLouderThan(0.9f));
    EXPECT_LT(LoudestRecorded(), 1);
    EXPECT_EQ(Random::State(), before);
}

}  // namespace
}  // namespace zarv
