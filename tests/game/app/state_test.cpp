/*
 * Checks game states, touch input, music zones and video ads against the services that ShellTest
 * builds in its container. Its three suites are aliases of that fixture. A test makes the
 * component it needs, drives it through a broker, the zone bus or reported touches, lets time pass
 * where the reaction takes frames, and then reads the outcome. Jukebox and Mediation take the
 * place of the feedback and ad services and append calls to a string, so that one comparison
 * covers both their order and their number.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/ui_view.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/app/bridges/feedback.h"
#include "game/app/bridges/progress_flags.h"
#include "game/app/events/game_events.h"
#include "game/app/shell_test.h"
#include "game/app/state/game_system.h"
#include "game/app/state/player_animator.h"
#include "game/app/state/r_input_handler_system.h"
#include "game/app/zones/zone_changers.h"
#include "game/app/zones/zone_listeners.h"

namespace zarv {

namespace {

using GameStates = ShellTest;

TEST_F(GameStates, EachChangeIsAcceptedOnlyFromItsStates) {
    using enum GameState;
    // A row holds the call, the state it leads to and the states that it may start from. Final is
    // the one target that also accepts itself, while Fail can be reached from Running alone.
    const std::tuple<void (GameStateBroker::*)(), GameState, std::set<GameState>> changes[] = {
        {&GameStateBroker::SetGameRunning, Running, {WaitingToStart, Final, Success, Fail, Reloading}},
        {&GameStateBroker::SetGameSuccess, Success, {WaitingToStart, Running, Final, Reloading}},
        {&GameStateBroker::SetGameFinal, Final, {WaitingToStart, Running, Final, Success, Fail, Reloading}},
        {&GameStateBroker::SetGameFail, Fail, {Running}},
        {&GameStateBroker::SetGameReloading, Reloading, {Success, Fail}},
    };
    auto& broker = Get<GameStateBroker>();
    const auto& system = Make<GameSystem>();
    int published = 0;
    broker.Subscribe(nullptr, [&](GameState) { ++published; });
    for (const auto& [change, to, acceptedFrom] : changes) {
        for (const GameState from : EnumValues<GameState>()) {
            SCOPED_TRACE(fmt::format("{} to {}", from, to));
            broker.SetGameState(from);
            // Cleared after the starting state is set, so that a message sent by SetGameState
            // itself is not counted.
            published = 0;
            (broker.*change)();
            const bool accepted = acceptedFrom.contains(from);
            // The bool compares as 0 or 1: an accepted change is published exactly once, a refused
            // one not at all.
            EXPECT_EQ(published, accepted);
            EXPECT_EQ(*GameSystem::currentState, accepted ? to : from);
            if (accepted) EXPECT_EQ(system.PrevState(), from);
        }
    }
}

TEST_F(GameStates, OnlyTheFirstFingerIsFollowed) {
    auto& input = Make<RInputHandlerSystem>();
    const auto touch = [this](int finger, TouchPhase phase, Vec2 pixel) {
        Input::ReportTouch(finger, phase, pixel);
        Frames();
    };
    touch(0, TouchPhase::Down, {100, 100});
    touch(1, TouchPhase::Down, {300, 300});
    touch(1, TouchPhase::Up, {300, 300});
    touch(0, TouchPhase::Move, {110, 100});
    touch(0, TouchPhase::Move, {113, 100});
    // Measured from where finger 0 went down: 113 - 100 = 13. Had finger 1 been followed, its
    // press at 300 or its release would have spoilt this.
    EXPECT_EQ(input.GetSwipeScreenDelta(), Vec2(13, 0));
    EXPECT_EQ(input.GetScreenDelta(), Vec2(30, 0));
    touch(0, TouchPhase::Up, {113, 100});
    EXPECT_FALSE(input.GetIfFingerActive());
}

TEST_F(GameStates, TheCreaturesAnimatorFollowsTheGameIntoRunning) {
    Object& creature =
        Spawn(R"({"components": {"PlayerAnimator": {}, "Animator": {"controller": {"layers": [{"states": [
        {"name": "Rest", "clip": {"length": 1, "loop": true}},
        {"name": "Swim", "trigger": "Run", "clip": {"length": 1, "loop": true}}]}]}}}})");
    // Spawn alone injects nothing. The frames after this let the components start before the state
    // changes, and Swim can be entered only through its trigger.
    container->Inject(creature);
    Frames();
    Get<IGameStateBroker>().SetGameRunning();
    Seconds(1);
    EXPECT_TRUE(creature.Require<Animator>().CurrentState().IsName("Swim"));
}

// Writes down the music calls alone; effects, haptics and shakes leave no word in the story.
struct Jukebox : Tracked, IFeedback {
    std::string story;

    void PlaySFX(SFXType) override {}
    void Haptic(HapticPreset) override {}
    void CameraShake(ShakeType) override {}
    void PlayMainMusic() override { story += "main "; }
    void PlaySecondaryMusic(ZoneTypes zone) override { story += EnumName(zone) + " "; }
};

using Zones = ShellTest;

TEST_F(Zones, AVolumeSwitchesTheMusicForThePlayerAlone) {
    Jukebox jukebox;
    Feedback::Install(jukebox);
    Make<SoundZoneChangeListener>(R"({"visibleZoneTypes": "Boss"})");
    auto& zones = Make<ZoneManager>();
    Object& arena = Spawn(R"({"name": "Arena", "components": {
        "SphereCollider": {"radius": 5, "isTrigger": true}, "TriggerColliderZoneChanger": {"zoneTypes": "Boss"}}})");
    arena.Require<TriggerColliderZoneChanger>().Construct(zones);
    // Lies inside the arena's sphere from the start but has no Player tag, so it must not bring on
    // the Boss music.
    Spawn(R"({"name": "Fish", "components": {"SphereCollider": {"radius": 1}}})");
    Object& player =
        Spawn(R"({"name": "Hero", "tag": "Player", "position": [20, 0, 0], "components": {"SphereCollider": {}}})");

    Get<IGameStateBroker>().SetGameRunning();
    // Outside, inside, still inside, outside. The second step within the volume must not start
    // Boss again, and leaving together with the change to Default below gives a single "main".
    for (const float x : {20, 0, 1, 20}) {
        player.GetTransform().SetPosition({x, 0, 0});
        Seconds(0.1);
    }
    zones.ChangeZone(ZoneTypes::Default);
    zones.ChangeZone(ZoneTypes::None);
    EXPECT_EQ(jukebox.story, "main Boss main None ");
}

TEST_F(Zones, AViewShowsWhileTheZoneHasNoBitOutsideItsMask) {
    using enum ZoneTypes;
    // The test is on bits: None has none and so passes any mask. HideAll fits within Default and
    // Tutorial together, but not within Default alone.
    const std::pair<std::string, std::set<ZoneTypes>> cases[] = {
        {R"("Default")", {None, Default}},
        {R"(["Default", "Tutorial"])", {None, Default, Tutorial, HideAll}},
    };
    for (const auto& [mask, shownIn] : cases) {
        const auto& view =
            Spawn(R"({"components": {"UiView": {}, "UIViewZoneChangeListener": {"visibleZoneTypes": )" + mask + "}}}")
                .Require<UiView>();
        for (const ZoneTypes zone : {Boss, Default, HideAll, Tutorial, None}) {
            ZoneBus::OnZoneChange.Invoke(zone);
            EXPECT_EQ(view.IsShown(), shownIn.contains(zone)) << mask << " in " << EnumName(zone);
        }
    }
}

TEST_F(Zones, TheLinearQuestsViewReturnsOnlyWhileThoseQuestsAreOn) {
    Object& panel = Spawn(R"({"components": {"UiView": {}, "LQuestZoneChangeListener": {}}})");
    container->Inject(panel);
    // Boss hides the view first, so what IsShown tells afterwards was decided by the return to
    // Default and is not left over from an earlier call.
    const auto returns = [&] {
        for (const ZoneTypes zone : {ZoneTypes::Boss, ZoneTypes::Default}) ZoneBus::OnZoneChange.Invoke(zone);
        return panel.Require<UiView>().IsShown();
    };
    EXPECT_FALSE(returns());
    remote->Merge(R"({"linear_quest_enabled": true})", "test");
    Get<RDataExperience>().GetLevel()->level = 2;
    EXPECT_FALSE(returns()) << "the chain has not opened it yet";
    *LinearQuestFlag::isOpened = true;
    EXPECT_TRUE(returns());
    // One obstacle at a time, each lifted again, so that the refusal at level 3 below can come
    // from the level alone.
    for (bool* obstacle : {&*TutorialFlag::isTutorial, &*LinearQuestFlag::didTakeReward}) {
        *obstacle = true;
        EXPECT_FALSE(returns());
        *obstacle = false;
    }
    Get<RDataExperience>().GetLevel()->level = 3;
    EXPECT_FALSE(returns());
}

struct Mediation : Tracked, IAdWrapper {
    bool loaded = false;
    std::string story;

    void Init() override {}
    bool IsMediationInitialized() const override { return true; }
    bool IsRewardedVideoAvailable() const override { return loaded; }
    void ShowRewardedVideo(RewardedAdCategory, RewardedAdSource, const std::string& item) override {
        story += item + " ";
    }
    bool ShouldShowInterstitial() override { return true; }
    bool IsInterstitialReady() const override { return true; }
    void ShowInterstitial(InterstitialAdSource) override { story += "interstitial "; }
};

using AdGateway = ShellTest;

TEST_F(AdGateway, APrizeIsPaidOnceForAFinishedVideoAndOnlyToTheLiving) {
    Mediation ads;
    *IAdWrapper::instance = ads;
    Make<RAdManager>();
    // Optional, so that the buyer can be destroyed between the request and the video's result.
    std::optional<Tracked> buyer(std::in_place);
    const auto request = [&] {
        return RAdManager::ShowRewarded(&*buyer, [&] { ads.story += "paid "; }, RewardedName::doubleOffer);
    };
    EXPECT_FALSE(request());
    ads.loaded = true;
    Seconds(1.1);
    EXPECT_TRUE(RAdManager::IsHasRewarded());

    using enum VNRewardedAdResult;
    EXPECT_TRUE(request());
    // A skipped video pays nothing, the first finished one pays, and a repeated result finds no
    // prize left to pay.
    for (const auto result : {Skipped, Finished, Finished}) ads.rewardedAdResultCallback(result);
    request();
    buyer.reset();
    ads.loaded = false;
    // The buyer is gone, so no second "paid" may appear. No time passes before the next check, so
    // the lost video has to be noticed by the time this call returns.
    ads.rewardedAdResultCallback(Finished);
    EXPECT_FALSE(RAdManager::IsHasRewarded());

    RAdManager::ShowInterstitial();
    remote->Merge(R"({"plarvok_interstitial_enabled": false})", "test");
    RAdManager::ShowInterstitial();
    EXPECT_EQ(ads.story, "doubleOffer paid doubleOffer interstitial ");
}

}  // namespace

}  // namespace zarv
