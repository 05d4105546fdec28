/*
 * Plays the shipped HUD and checks what the player hears, feels and sees when feedback is
 * requested or settings are switched. The fixture counts vibrations and reads sounds from the
 * audio sources, while the settings are changed through the real menu. Because crowding limits and
 * music fades depend on time, the waits between steps are part of what is tested.
 */
#include "engine/camera/impulse_source.h"
#include "game/app/bridges/submarine_bus.h"
#include "game/app/events/base_events.h"
#include "game/hud/feedback/feedback_system.h"
#include "game/hud/feedback/settings_menu.h"
#include "hud_test.h"
#include "platform/haptics/haptics.h"

namespace zarv {
namespace {

class FeedbackTest : public HudTest {
protected:
    FeedbackTest() {
        Haptics::OnPlayed().Add(&Player(), [this] { ++vibrations; });
    }

    static std::vector<AudioSource*> Sources() { return AudioSourceManager::Instance()->FindAll<AudioSource>(); }

    // Lists the clips of all sources that are playing right now, in source order, so an empty list
    // means silence.
    static Texts Loops() {
        Texts playing;
        for (const AudioSource* source : Sources()) {
            if (source->IsPlaying()) playing.push_back(source->Clip().Address());
        }
        return playing;
    }

    // Relies on the music source being second in the order FindAll returns; at() throws if there
    // is none.
    static float MusicVolume() { return Sources().at(1)->Volume(); }

    // Flips the setting instead of setting it, so a second call restores it. The menu is opened if
    // needed and stays open.
    void Switch(std::string_view setting) {
        if (!The<UiView>("Settings").IsShown()) Press("SettingsButton");
        Press(fmt::format("{}/Toggle", setting));
        Wait(0.1);
    }

    int vibrations = 0;
};

TEST_F(FeedbackTest, EveryControlClicksOnceUntilSoundAndVibrationAreSwitchedOff) {
    Texts sounds;
    Sources().front()->OnPlayed.Add(&Player(), [&](const Asset<AudioClip>& clip) { sounds.push_back(clip.Address()); });
    Press("SettingsButton");
    EXPECT_EQ(sounds, Texts{"button_click"});
    EXPECT_EQ(vibrations, 1);

    Switch("Audio");
    Switch("Haptic");
    // Pressing the switches may itself be heard or felt, so both records start afresh here.
    sounds.clear();
    vibrations = 0;
    Press("Close");
    Feedback::PlaySFX(SFXType::eat);
    EXPECT_EQ(sounds, Texts{});
    EXPECT_EQ(vibrations, 0);
}

TEST_F(FeedbackTest, VibrationsAndShakesThatCrowdEachOtherAreDropped) {
    for (int i = 0; i < 3; ++i) {
        Feedback::Haptic(HapticPreset::Success);
        Wait(2 * Driver::kFrameSeconds);
    }
    // The second request comes two frames after the first and is dropped; the third, four frames
    // after it, gets through.
    EXPECT_EQ(vibrations, 2);

    const auto strongestWithin = [this](int frames) {
        float strongest = 0;
        for (int i = 0; i < frames; ++i) {
            game->Step();
            strongest = std::max(strongest, glm::length(ImpulseSource::Displacement()));
        }
        return strongest;
    };
    Feedback::CameraShake(ShakeType::Soft);
    const float soft = strongestWithin(6);
    EXPECT_GT(soft, 0);
    // Follows the soft shake too closely and is dropped, so the displacement keeps falling. Nine
    // frames later the same request is accepted.
    Feedback::CameraShake(ShakeType::VeryHard);
    EXPECT_LT(strongestWithin(9), soft);
    Feedback::CameraShake(ShakeType::VeryHard);
    EXPECT_GT(strongestWithin(6), soft);
}

TEST_F(FeedbackTest, TheMusicFollowsZonesSettingsAndSeas) {
    EXPECT_EQ(Loops(), Texts{"music_coral_sea"});
    const float fullVolume = MusicVolume();
    Feedback::PlaySecondaryMusic(ZoneTypes::Boss);
    EXPECT_EQ(Loops(), Texts{"bossfight"});

    Switch("Music");
    Feedback::PlayMainMusic();
    EXPECT_EQ(Loops(), Texts{});
    Switch("OceanSFX");
    EXPECT_EQ(Loops(), Texts{"ambience"});
    Switch("OceanSFX");
    Switch("Music");
    EXPECT_EQ(Loops(), Texts{"music_coral_sea"});
    // Switching the music on fades it in, so shortly afterwards the volume is still below a
    // quarter.
    EXPECT_LT(MusicVolume(), fullVolume / 4);

    // The ride begins while the music is still fading in.
    SubmarineBus::OnSubmarineRun.Invoke();
    Wait(1.1);
    EXPECT_EQ(Loops(), Texts{});
    FindInScenes<LevelSystem>()->SetLevelNo(2);
    // The new level changes the music once the area change is announced.
    EventManager::Base::OnAreaChanged.Invoke();
    Wait(1.1);
    EXPECT_EQ(Loops(), Texts{"music_deep_sea"});
    EXPECT_FLOAT_EQ(MusicVolume(), fullVolume);
}

TEST_F(FeedbackTest, SettingsAreReportedOnceAndSurviveARestart) {
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    Switch("BatteryMode");
    Switch("Music");
    EXPECT_EQ(Application::TargetFrameRate(), 30);

    Restart();
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_EQ(Loops(), Texts{});
    EXPECT_FALSE(The<Transform>("Music").FindInChildren<Toggle>()->IsOn());
    EXPECT_TRUE(The<Transform>("Audio").FindInChildren<Toggle>()->IsOn());
    // Both switches used one opening of the menu, and restoring the saved settings at the restart
    // is not reported as a change.
    EXPECT_EQ(Analytics("settings_opened").size(), 1u);
    EXPECT_EQ(Analytics("settings_changed").size(), 2u);
}

}  // namespace
}  // namespace zarv
