/*
 * Launches the whole game and checks what spans its parts: the loading sequence, start-up tasks,
 * saving, remote config, version changes and the review prompt. Most tests call Boot, which runs
 * frames until the system is reported up, while those that look at an earlier moment call
 * LaunchGame and wait for the lifetime scope instead. Content and data files are written before
 * the launch that should read them. Restart ends one run and begins another, which shows what is
 * kept on disk and what is lost with the process.
 */
#include "game/root/launch.h"
#include "engine/core/engine_prefs.h"
#include "engine/core/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen_query.h"
#include "game/app/events/game_events.h"
#include "game/app/events/loading_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/app/startup/app_start.h"
#include "game/app/startup/r_rate_us.h"
#include "game/app/startup/r_scene_loader.h"
#include "game/app/startup/r_version_checker.h"
#include "game/app/state/game_system.h"
#include "game/framework/project_properties.h"
#include "game/persistence/repositories/r_data_currency.h"
#include "game/persistence/repositories/r_data_tutorial.h"
#include "game/persistence/storage/data_event_bus.h"
#include "game/root/game_lifetime_scope.h"
#include "support/engine_test.h"

namespace zarv {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Finishes half a second after Execute. Before that doneAt is 0 and the task would count as
// completed, so the answer means something only once it has been started.
struct SlowTask : Component, IRTask {
    double doneAt = 0;

    void Execute() override { doneAt = Time::Now() + 0.5; }
    bool IsCompleted() const override { return Time::Now() >= doneAt; }
};

class Launch : public EngineTest {
protected:
    // A failed ASSERT leaves only this helper and not the test that called it, so later failures
    // in the same test may follow from the first.
    void Boot(const LaunchOptions& options = {}) {
        LaunchGame(options);
        ASSERT_TRUE(RunUntil([] { return GlobalProjectProperties::SystemUpAndRunning(); }));
    }

    template <class T>
    static T& Get() {
        // Needs the lifetime scope to be in a scene already, so it is called after Boot. After a
        // restart the service has to be fetched again.
        return FindInScenes<GameLifetimeScope>()->GetResolver().Resolve<T>();
    }

    // The title text stands for the loading screen: while it can be found on the screen, the game
    // is still covered.
    static bool TitleShown() { return std::ranges::count(QueryScreen(), "Zarvelune", &ScreenItem::text) > 0; }
};

TEST_F(Launch, RunsItsScenesBehindTheLoadingScreen) {
    std::vector<std::string> messages;
    // Attached before Boot, so that the very first message is caught as well.
    EventManager::Loading::LoadingMessage.Add(nullptr, [&](const std::string& message, float percentage) {
        messages.push_back(fmt::format("{} {}", message, percentage));
    });
    Boot();
    // The game scene and the levels run from here on, but the screen stays until the creature is in place.
    int coveredFrames = 0;
    int uncoveredFrames = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Sorts each check made before the creature is in place by whether the title is visible.
        // The covered count must be above zero, or an uncovered count of zero would prove nothing.
        if (!GlobalProjectProperties::PlayerReadyAndInPosition()) ++(TitleShown() ? coveredFrames : uncoveredFrames);
        return RSceneLoader::Instance()->IsSceneLoaded();
    }));
    EXPECT_GT(coveredFrames, 0);
    EXPECT_EQ(uncoveredFrames, 0);
    Seconds(0.5);

    EXPECT_FALSE(TitleShown());
    EXPECT_EQ(*GameSystem::currentState, GameState::Running);
    EXPECT_THAT(messages, ElementsAre("Preparing tasks 0", "Task 1 ready 5", "Starting up 5", "Loading scene 25", "Scene loaded 55",
                                      "Adjusting textures 80", "Adjusting shaders 90", "Adjusting materials 95",
                                      "System is set 100"));
    EXPECT_THAT(dataFolder.Read("analytics.jsonl"),
                testing::ContainsRegex("loading_started.*loading_ended.*session_started"));
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
}

TEST_F(Launch, AComponentThatTheGameSceneLacksIsNamedInAnError) {
    // Replaces the root with one that has just the scope, so the injector is missing. The test
    // waits for the scope and not for the system, whose start it does not rely on.
    WriteContent("templates/game/composition_root.json",
                 R"({"name": "CompositionRoot", "components": {"GameLifetimeScope": {}}})");
    LaunchGame();
    ASSERT_TRUE(RunUntil([] { return FindInScenes<GameLifetimeScope>() != nullptr; }));
    Frames(2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("the scene has no GameInjector")));
}

TEST_F(Launch, StartUpTasksRunOneAfterAnother) {
    // The type must be known by name before the scene that mentions it is loaded.
    Register<SlowTask>();
    // Two tasks of one type sit on the same object, and the second reference picks its component
    // by the full name "SlowTask#2".
    WriteContent("scenes/start-up.json", R"({"objects": [
        {"name": "Start", "components": {"SlowTask": {}, "SlowTask#2": {}, "AppStart": {"tasks": [".", ".:SlowTask#2"]}}},
        {"extends": "start-up/loading_screen", "components": {
            "RSceneLoader": {"loadingView": "View", "txtLoadingStatus": "@Status", "imgFillBar": "@Fill"}}}]})");
    std::map<std::string, double> times;
    EventManager::Loading::LoadingMessage.Add(nullptr,
                                              [&](const std::string& message, float) { times[message] = Time::Now(); });
    Boot();
    // One task lasts 0.5 seconds, so finishing 0.49 to 0.61 seconds apart shows that the second
    // waited for the first. Side by side, they would finish almost together.
    EXPECT_NEAR(times.at("Task 2 ready") - times.at("Task 1 ready"), 0.55, 0.06);
    // Equal times mean that start-up goes on in the same frame in which the last task is done.
    EXPECT_EQ(times.at("Starting up"), times.at("Task 2 ready"));
}

TEST_F(Launch, ProgressIsSavedAtQuitEvenWhenAnEarlierStepOfTheSaveFails) {
    Boot();
    Get<RDataTutorial>().SetTutorialActive(false);
    Get<RDataCurrency>().SetCurrencyAmount(CurrencyType::c_shell_green, 42);
    // Throws in the middle of the save at quit; the steps after it must still run, and the error
    // must reach the log.
    DataEventBus::OnDataSaving.Add(nullptr, [] { throw InvalidOperationError("broken listener"); });
    {
        // Fails each write to a file ending in .xg as if the disk were full, while other files are
        // written normally. The block ends the fault before the second Boot.
        const files::WriteFault fullDisk(
            [](files::WriteStep, const std::filesystem::path& path) { return path.extension() == ".xg" ? ENOSPC : 0; });
        Restart();
    }
    EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("broken listener")));
    Boot();
    // The amount must come back in the new run although both the listener and the .xg files
    // failed.
    EXPECT_EQ(Get<RDataCurrency>().GetCurrencyAmount(CurrencyType::c_shell_green), 42);
}

TEST_F(Launch, SavesFollowTheSaveMethodOnceTheSystemIsUp) {
    int saves = 0;
    DataEventBus::OnDataSaved.Add(nullptr, [&] { ++saves; });
    // Sends the same five signals each time, from losing focus to the explicit save event, and
    // counts the saves they cause from zero.
    const auto countSaves = [&] {
        saves = 0;
        app->SetFocused(false);
        app->SetPaused(true);
        app->SetPaused(false);
        app->SetFocused(true);
        EventManager::Game::OnSaveGameForAndroid.Invoke();
        return saves;
    };
    // Boot is not used here, because the first count has to be taken while the system is still
    // starting, when no signal may save.
    LaunchGame();
    ASSERT_TRUE(RunUntil([] { return FindInScenes<GameLifetimeScope>() != nullptr; }));
    EXPECT_EQ(countSaves(), 0);
    ASSERT_TRUE(RunUntil([] { return GlobalProjectProperties::SystemUpAndRunning(); }));
    EXPECT_EQ(countSaves(), 3);
    // From here the same signals cause one save instead of three.
    GlobalProjectProperties::SetSaveMethod(SaveMethod::Immediate);
    EXPECT_EQ(countSaves(), 1);
}

TEST_F(Launch, ARemoteConfigFileLiesOverTheShippedOne) {
    // A file that was named but does not exist stops the launch with an error, and the game does
    // not quietly fall back to the shipped config.
    EXPECT_THROW(LaunchGame({dataFolder.Path() / "missing.json"}), FileError);
    WriteContent("remote-config.json", R"({"shop_open_level": 5, "stat_button_open_level": 6})");
    dataFolder.Write("remote.json", R"({"shop_open_level": 9})");
    Boot({dataFolder.Path() / "remote.json"});
    // The files are merged key by key: 9 from the given file replaces the shipped 5, while the key
    // it does not mention keeps the shipped 6.
    EXPECT_EQ(RemoteManager::GetShopOpenLevel(), 9);
    EXPECT_EQ(RemoteManager::GetStatButtonOpenLevel(), 6);
}

TEST_F(Launch, OnlyTheFirstRunOfANewVersionCountsAsAnUpdate) {
    // Each call is a fresh run, so the answer depends on what the previous run stored and not on
    // anything left in memory.
    const auto check = [this] {
        Restart();
        Object::Create("Checker").Add<RVersionChecker>();
        return RVersionChecker::IsVersionUpdated();
    };
    // With no version stored, a first installation is not an update.
    EXPECT_FALSE(check());
    // Plants an older version, as if that one had run last. The next check reports the update and
    // stores the current version, so the check after it is false again.
    EnginePrefs::SetString("ZARV_VERSION", "0.0.1");
    EXPECT_TRUE(check());
    EXPECT_EQ(RVersionChecker::Version(), "0.0.1");
    EXPECT_FALSE(check());
}

// The countdown starts during start-up and ends at 2, after the start-up scene has gone; running
// 2.5 seconds passes that point.
TEST_F(Launch, ThePlayTimeCountdownOutlivesTheUnloadingOfTheStartUpScene) {
    dataFolder.Write("remote.json", R"({"main_progression_by_time": 2})");
    Boot({dataFolder.Path() / "remote.json"});
    Seconds(2.5);
    EXPECT_THAT(dataFolder.Read("analytics.jsonl"), HasSubstr("main_progression_by_time"));
}

struct ReviewPrompt : IRateUs {
    // Static, because each run installs a new prompt object and the count has to span both runs.
    // The test sets it to zero first for the same reason.
    static inline int requests = 0;

    void Init() override {}
    void RequestReview() override { ++requests; }
};

// Both runs ask for a review, but only the first may reach the prompt, so the fact that it was
// asked must survive the restart.
TEST_F(Launch, AReviewIsAskedForOncePerInstallation) {
    ReviewPrompt::requests = 0;
    for (int run = 0; run < 2; ++run) {
        *RRateUs::rateUs = std::make_unique<ReviewPrompt>();
        RRateUs::RequestReview();
        Restart();
    }
    EXPECT_EQ(ReviewPrompt::requests, 1);
}

// LevelLoader brings in the start-up scene, whose own loader waits 1 second. At 0.9 seconds that
// scene is still there, and by 1.3 the credits have been loaded.
TEST_F(Launch, TheSimpleLoadersHandOverToTheirScenes) {
    WriteContent("scenes/start-up.json", R"({"objects": [
        {"components": {"SceneLoaderObject": {"sceneName": "credits", "secondsToWait": 1}}}]})");
    WriteContent("scenes/credits.json", R"({"objects": []})");
    Spawn(R"({"components": {"LevelLoader": {}}})");
    Seconds(0.9);
    EXPECT_NE(Scenes::Find("start-up"), nullptr);
    Seconds(0.4);
    EXPECT_NE(Scenes::Find("credits"), nullptr);
}

}  // namespace

}  // namespace zarv
