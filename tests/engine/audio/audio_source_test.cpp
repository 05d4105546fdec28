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

    /// Whether the mixer's library is mapped into this process.
    static bool MixerLoaded() {
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);) {
            if (line.find("libSDL2_mixer") != std::string::npos) return true;
        }
        return false;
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

TEST_F(AudioSourceTest, TheMixerIsLoadedOnlyByTheFirstOpenAndThenPlays) {
    // The test runner gives each test a process of its own; one run after others may find the mixer opened by them.
    if (testing::UnitTest::GetInstance()->successful_test_count() == 0) EXPECT_FALSE(MixerLoaded());
    Time::SetScale(0);
    source.Play();
    EXPECT_FALSE(MixerLoaded()) << "a source played without a device loaded the mixer";
    source.Stop();

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = AudioDevice::Open();
    ASSERT_TRUE(device);
    EXPECT_TRUE(MixerLoaded());
    // The note lasts about a second; the mixer holds it while paused and lets it go once played through. It sounds a
    // while first, as the mixer marks a pause with its clock, which starts with the sound, and ignores one marked zero.
    const auto channel = device->Start(source.Clip().Shared(), 1, 1, false);
    ASSERT_TRUE(channel);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(device->IsSounding(*channel));
    device->SetPaused(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_TRUE(device->IsSounding(*channel));
    device->SetPaused(false);
    EXPECT_TRUE(RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return !device->IsSounding(*channel);
        },
        30));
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
