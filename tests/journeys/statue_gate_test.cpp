/*
 * Plays the quest of the statue gate from the first key to the open doors, with its cinematics.
 * The fixture reads the state from the scene: the zone tells whether a cinematic runs, the live
 * camera whether the player has control, and a path search whether the doors let anyone through.
 * Keys come either from the wallet, which takes a restart to show, or from a finished quest, whose
 * key flies to its socket. Many tests quit in the middle and restart, to prove that rewards are
 * paid once and scenes resume where they should.
 */
#include "driver/autoplayer/autoplayer.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/image.h"
#include "game/app/events/base_events.h"
#include "game/app/events/main_quest_events.h"
#include "game/app/levels/level_system.h"
#include "game/app/zones/zone_manager.h"
#include "game/composite/scene/runners.h"
#include "game/economy/experience/experience_manager.h"
#include "game/mainquest/quests/quest_extra_reward.h"
#include "game/mainquest/statuegate/divozi_graphic.h"
#include "game/mainquest/statuegate/divozi_statue.h"

#include "support/quest_test.h"

namespace zarv {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class StatueGate : public QuestTest {
protected:
    // A point behind the doors: a complete path to it exists once the gate is open.
    static constexpr Vec3 kAlcove{4, 0, 81};

    /// As shipped, with the cinematic on.
    StatueGate() { options.remoteConfig.reset(); }

    // Fetched at each use, since every restart builds a new site. Needs a running game.
    static DivoziController& Site() { return *DivoziController::Instance(); }
    // Searches from the site's parent, so it finds the site's neighbours as well as its children.
    // The name must exist, because the result is dereferenced.
    static Transform& Prop(std::string_view name) { return *Site().GetTransform().Parent()->FindDescendant(name); }
    static bool IsSceneOn() { return FindInScenes<ZoneManager>()->CurrentZone() == ZoneTypes::Tutorial; }
    static bool IsRunning(std::string_view runner) {
        return Prop(runner).Require<CompositeRunnerObject>().CurrentState() == CompositeResult::Running;
    }
    static std::size_t StandingKeys() { return FindAllInScenes<DivoziStatueGraphic>().size(); }
    static bool CameraFollowsPlayer() { return VirtualCamera::Live()->GetObject().Name() == "PlayerCamera"; }
    // A partial path, which ends at the closed doors, does not count as open.
    static bool IsWayOpen() {
        return Navigation::CalculatePath(PlayerController::GetAgentPosition(), kAlcove).status == PathStatus::Complete;
    }

    /// The site reads the wallet when the game starts.
    void RestartWithKeys(std::size_t count) {
        // Takes the keys in the order of kStatueKeys, so count must not exceed its size.
        for (std::size_t index = 0; index < count; ++index) Earn(kStatueKeys[index], 1);
        Restart();
    }

    void OpenKeeperPanel() {
        // Three units in front of the site is near enough for the keeper's offer to appear; the
        // later half second lets the panel open.
        WarpTo(Site().GetTransform().Position() - kForward * 3.f);
        Press("KeeperOffer/Button");
        Wait(0.5);
    }

    void LevelUp() {
        // Experience is added in steps of 20 until the shown level changes, so the helper needs no
        // knowledge of the level table.
        const int level = ExperienceManager::GetShowingLevel();
        while (ExperienceManager::GetShowingLevel() == level) ExperienceManager::Gain(20, true);
        // The frame count is tested first, so the screen is searched on one frame in 15 and not on
        // each.
        ASSERT_TRUE(game->RunUntil([] { return Time::FrameCount() % 15 == 0 && CanPress("Continue"); }, 15));
        Press("Continue");
    }

    /// Returns how long it took.
    double SitThroughScene() {
        // A scene has to begin within three seconds of whatever the caller did to cause it.
        EXPECT_TRUE(game->RunUntil(IsSceneOn, 3)) << "no scene began";
        // The loop gives up after 60 seconds, so a scene that never ends fails the checks below
        // instead of hanging the test.
        const double start = game->SecondsPlayed();
        while (IsSceneOn() && game->SecondsPlayed() - start < 60) Wait(0.5);
        // Gives the camera and the buttons a second to return to the player. It is part of the
        // returned time.
        Wait(1);
        EXPECT_TRUE(CameraFollowsPlayer());
        EXPECT_TRUE(CanPress("SettingsButton"));
        return game->SecondsPlayed() - start;
    }

    // Watches for four seconds, one longer than SitThroughScene allows for a scene to begin.
    void ExpectNoScene() { EXPECT_FALSE(game->RunUntil(IsSceneOn, 4)); }

    // Run both right after the opening and after a restart, so it must hold for a gate opened live
    // and for one restored from a save.
    void ExpectGateStandsOpen() {
        EXPECT_TRUE(Site().IsCompleted());
        EXPECT_TRUE(IsWayOpen());
        EXPECT_EQ(StandingKeys(), 0u);
        EXPECT_FALSE(Prop("Padlock").GetObject().ActiveSelf());
        EXPECT_FALSE(Prop("WhiteQuestion").GetObject().ActiveSelf());
        EXPECT_LT(FlatDistance(Prop("Divozi").Position(), Prop("ElevatorMark").Position()), 0.1f);
        // The door's forward axis now points nearly along x, which shows that the leaf has swung.
        EXPECT_GT(std::abs(Prop("DoorLeft").Forward().x), 0.9f);
        // Opening the gate takes the keys out of their sockets but not out of the wallet.
        for (const CurrencyType key : kStatueKeys) EXPECT_EQ(Wallet(key), 1) << EnumName(key);
        // Backs off first, so that the second warp is a fresh approach, which would bring up the
        // offer if there still were one.
        WarpTo(Site().GetTransform().Position() - kForward * 8.f);
        WarpTo(Site().GetTransform().Position());
        EXPECT_FALSE(CanPress("KeeperOffer/Button"));
    }
};

TEST_F(StatueGate, ThePanelCountsTheKeysAndOffersNothingBeforeTheLast) {
    Start();
    RestartWithKeys(3);
    EXPECT_EQ(StandingKeys(), 3u);
    EXPECT_FALSE(IsWayOpen());

    OpenKeeperPanel();
    EXPECT_TRUE(OnScreen("3/8"));
    // 3 of 8 is 0.375, which a float holds exactly, so plain equality works.
    EXPECT_EQ(Prop("Fill").Require<Image>().FillAmount(), 0.375f);
    // Tied to the panel's path, since other parts of the screen may show the same text. Five rows
    // remain: 8 - 3.
    const auto isMissingRow = [](const ScreenItem& item) {
        return item.text == "0/1" && item.path.find("KeeperPanel") != std::string::npos;
    };
    EXPECT_EQ(std::ranges::count_if(QueryScreen(), isMissingRow), 5);
    EXPECT_FALSE(CanPress("OpenGate"));

    WarpTo(Site().GetTransform().Position() - kForward * 9.f);
    Wait(0.5);
    EXPECT_FALSE(OnScreen("3/8")) << "swimming off closes the panel";
}

// The level-up starts a cinematic of its own, which has to be over before the quest is taken;
// otherwise the camera checks would see the wrong scene.
TEST_F(StatueGate, AKeyFliesToItsSocketWithTheCameraAfterIt) {
    StartWithOffer(TheDeal);
    LevelUp();
    SitThroughScene();
    Take(TheDeal);
    Finish(TheDeal);
    // The pop-up pays the bones, and names the key that then flies to the gate.
    const auto prizes = std::ranges::count_if(QueryScreen(), [](const ScreenItem& item) {
        return item.path.ends_with("RewardPopUp/Body/Reward/Prizes/Prize/Slot/Icon");
    });
    EXPECT_EQ(prizes, 2);
    EXPECT_TRUE(OnScreen("+200"));
    EXPECT_TRUE(OnScreen("+1"));
    Press("Collect");
    ASSERT_TRUE(game->RunUntil([] { return FindInScenes<DivoziStatue>() != nullptr; }, 3));
    Wait(2);
    // Two seconds in, the key is still on its way: the camera has left the player and no socket is
    // filled.
    EXPECT_FALSE(CameraFollowsPlayer());
    EXPECT_EQ(StandingKeys(), 0u);

    ASSERT_TRUE(game->RunUntil([] { return StandingKeys() == 1; }, 7));
    EXPECT_EQ(FindInScenes<DivoziStatueGraphic>()->type, CurrencyType::mq_key_blue);
    EXPECT_TRUE(game->RunUntil(CameraFollowsPlayer, 3));
    // Still one after the landing, so the arrival does not pay the key a second time.
    EXPECT_EQ(Wallet(CurrencyType::mq_key_blue), 1);
}

// Expected times are 3.75, 5.75 and 7.75 seconds for 30, 100 and 200 units: the flight plus the
// landing.
TEST_F(StatueGate, AFlightTakesLongerTheFartherItIs) {
    Start();
    constexpr double kLandingSeconds = 0.75;
    const Vec3 below = Flat(Site().GetTransform().Position()) - kUp * 20.f;
    for (const auto& [distance, seconds] : {std::pair(30.f, 3), {100.f, 5}, {200.f, 7}}) {
        Object& key = Template("statue_gate/flying_key").Instantiate(below - kForward * distance, kNoRotation);
        key.Require<DivoziStatue>().Spawn(Site());
        const double start = game->SecondsPlayed();
        // The key switches itself off at the end and is not destroyed, so the reference stays
        // valid for this check.
        ASSERT_TRUE(game->RunUntil([&] { return !key.ActiveSelf(); }, 10));
        EXPECT_NEAR(game->SecondsPlayed() - start, seconds + kLandingSeconds, 0.1) << distance;
    }
}

// The parameter is true when the game is closed with the key in flight, false when it is closed
// with the reward still uncollected.
class StatueGateKeyLostToAQuit : public StatueGate, public testing::WithParamInterface<bool> {};

TEST_P(StatueGateKeyLostToAQuit, IsInItsSocketAfterTheRestartAndPaidOnce) {
    StartWithOffer(TheDeal);
    LevelUp();
    SitThroughScene();
    Take(TheDeal);
    // Noted before the quest is finished, so that the difference later is the reward alone.
    const double fishbone = Wallet(CurrencyType::c_fishbone);
    Finish(TheDeal);
    if (const bool isInFlight = GetParam(); isInFlight) {
        Press("Collect");
        Wait(2);
        ASSERT_TRUE(FindInScenes<DivoziStatue>());
    }
    // The first restart has to make up for the lost flight; the second shows that it does not do
    // so again.
    for (int restart = 0; restart < 2; ++restart) {
        Restart();
        Wait(1);
        EXPECT_EQ(Wallet(CurrencyType::mq_key_blue), 1);
        EXPECT_EQ(Wallet(CurrencyType::c_fishbone) - fishbone,
                  Giver(TheDeal).Require<QuestExtraReward>().ExtraReward().amount);
        EXPECT_EQ(StandingKeys(), 1u);
        EXPECT_TRUE(CameraFollowsPlayer());
    }
}

INSTANTIATE_TEST_SUITE_P(StatueGate, StatueGateKeyLostToAQuit, testing::Bool(),
                         [](const auto& info) { return info.param ? "InFlight" : "AtThePopUp"; });

TEST_F(StatueGate, TheAutoplayerOpensItByTouchesAndItStaysOpen) {
    Start();
    RestartWithKeys(kStatueKeys.size());
    int completions = 0;
    int openings = 0;
    // Both handlers are added before play begins, so no event can slip past the counters.
    EventManager::MainQuest::OnQuestCompleted.Add(&Site(), [&] { ++completions; });
    EventManager::Base::OnDivoziGateOpened.Add(&Site(), [&] { ++openings; });

    ASSERT_TRUE(Autoplayer(*game).Play(120, [] { return Site().IsCompleted(); }).reached);
    // The quest counts as completed when the scene starts, but the doors give way during it.
    EXPECT_FALSE(IsWayOpen()) << "not before the punch";
    SitThroughScene();
    ExpectGateStandsOpen();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(openings, 1);

    Restart();
    ExpectNoScene();
    ExpectGateStandsOpen();
    // The event was logged at the opening, and the restart adds no second one.
    EXPECT_THAT(Analytics("area_unlocked"), SizeIs(1));
}

// Walks through the three scenes in order, greeting, invitation and farewell, and closes the game
// inside each. Every step relies on the state left by the one before, so the order matters.
TEST_F(StatueGate, EachPartOfTheCinematicPlaysAgainAfterAQuitAndNeverOnceItIsOver) {
    const auto quitInScene = [this](double afterSeconds) {
        ASSERT_TRUE(game->RunUntil(IsSceneOn, 3));
        Wait(afterSeconds);
        ASSERT_TRUE(IsSceneOn());
        EXPECT_FALSE(CanPress("SettingsButton"));
        Restart();
    };
    Start();
    ExpectNoScene();

    LevelUp();
    quitInScene(4);
    SitThroughScene();
    // The run that was cut short did not log an end, so there is one from the full run.
    EXPECT_THAT(Analytics("cutscene_ended"), SizeIs(1));
    EXPECT_TRUE(IsRunning("Invitation"));

    OpenKeeperPanel();
    // Closing the panel while the invitation runs is what starts the next scene.
    Press("KeeperPanel/Body/Panel/Close");
    quitInScene(2);
    // Unlike the first scene, this one does not restart by itself: the invitation is still open,
    // and the player has to answer it again.
    ExpectNoScene();
    ASSERT_TRUE(IsRunning("Invitation"));
    ASSERT_TRUE(Autoplayer(*game).Play(60, IsSceneOn).reached);
    SitThroughScene();
    // The scene puts the creature back at the first level's start.
    EXPECT_LT(FlatDistance(PlayerController::GetAgentPosition(),
                           LevelSystem::GetLevelDirectly(1)->level->playerStartPosition->Position()),
              1);
    EXPECT_THAT(Analytics("quest_npc_opened").back(), HasSubstr("mainquest_kustov"));

    RestartWithKeys(kStatueKeys.size());
    EXPECT_FALSE(IsRunning("Invitation"));
    OpenKeeperPanel();
    Press("OpenGate");
    quitInScene(4);  // with the keys in the air
    // The doors are open after the restart although their cinematic was cut off, so the player
    // cannot be locked out.
    EXPECT_TRUE(IsWayOpen());
    quitInScene(2);  // in the farewell
    SitThroughScene();
    ExpectGateStandsOpen();

    Restart();
    ExpectNoScene();
    EXPECT_FALSE(IsRunning("Farewell"));
}

TEST_F(StatueGate, AnIgnoredInvitationLapsesAtTheNextLevel) {
    Start();
    LevelUp();
    SitThroughScene();
    LevelUp();
    EXPECT_FALSE(IsRunning("Invitation"));

    OpenKeeperPanel();
    // The same touches that began a scene in the test above now begin none.
    Press("KeeperPanel/Body/Panel/Close");
    ExpectNoScene();
}

TEST_F(StatueGate, TheRemoteSwitchTurnsTheCinematicOff) {
    dataFolder.Write("remote.json", R"({"level2_divozi_cinematic_sequence_activation": false})");
    // Set before Start(), and in place of the fixture's empty option, so that this file is the
    // configuration the game starts with.
    options.remoteConfig = dataFolder.Path() / "remote.json";
    Start();
    LevelUp();
    ExpectNoScene();
    EXPECT_THAT(Analytics("cutscene_started"), IsEmpty());
}

}  // namespace
}  // namespace zarv
