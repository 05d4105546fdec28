/*
 * Runs a scene change from start to end behind the loading view. `ChangeScene` resets the flag and
 * the start time, shows the view and starts `Load`, which works through the stages in order.
 * `Pass` does not touch the widgets: it invokes `LoadingMessage`, and `OnLoadingMessage`, added in
 * `OnCreate`, writes the text and moves the bar. One start time serves both reports to analytics,
 * at the end of loading and when the game is set running.
 */
#include "game/app/startup/r_scene_loader.h"

#include "engine/async/wait.h"
#include "engine/core/numbers.h"
#include "engine/render/warm_up.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_tweens.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/game_events.h"
#include "game/app/events/loading_events.h"
#include "game/app/levels/level_system.h"
#include "game/framework/project_properties.h"

namespace zarv {

namespace {

/// A line on the loading screen, and the least time for which it stands there.
struct Stage {
    const char* message;
    float percentage;
    double seconds = 0;
    Clock clock = Clock::Real;
};

constexpr Stage kStartingUp{"Starting up", 5, 0.25};
constexpr Stage kLoadingScene{"Loading scene", 25};
constexpr Stage kSceneLoaded{"Scene loaded", 55};
// At normal game speed these hold the screen for at least 1 + 0.3 + 0.1 = 1.4 seconds. The first
// counts in scaled time, so it lasts longer when the game is slowed.
constexpr Stage kAdjustments[] = {
    {"Adjusting textures", 80, 1, Clock::Scaled},
    {"Adjusting shaders", 90, 0.3},
    {"Adjusting materials", 95, 0.1},
};
constexpr Stage kSystemIsSet{"System is set", 100, 0.1};

constexpr float kFillSeconds = 0.1f;
constexpr float kFullPercentage = 100;
constexpr int kTimeDecimals = 2;

Task<> Pass(Stage stage) {
    EventManager::Loading::LoadingMessage.Invoke(stage.message, stage.percentage);
    // A stage of zero seconds goes straight on, so its line stands until the next message.
    if (stage.seconds > 0) co_await Delay(stage.seconds, stage.clock);
}

}  // namespace

void RSceneLoader::Describe(Fields& fields) {
    fields("txtLoadingStatus", txtLoadingStatus)("imgFillBar", imgFillBar)("loadingView", loadingView);
}

void RSceneLoader::OnCreate() {
    KeepAcrossScenes(GetObject());
    EventManager::Loading::LoadingMessage.Add(this, &RSceneLoader::OnLoadingMessage);
    EventManager::Game::OnGameSetRunning.Add(this, &RSceneLoader::OnGameSetRunning);
}

void RSceneLoader::ChangeScene(int sceneIndex) {
    isSceneLoaded = false;
    RAnalytics::Session::LoadingStarted();
    startTime = Time::Now();
    Show();
    Run(Load(sceneIndex));
}

double RSceneLoader::GetPassedTime() const {
    return RoundHalfEven(Time::Now() - startTime, kTimeDecimals);
}

Task<> RSceneLoader::Load(int sceneIndex) {
    co_await Pass(kStartingUp);
    co_await Pass(kLoadingScene);
    co_await Scenes::Load(sceneIndex);
    co_await Pass(kSceneLoaded);
    co_await Until(&LevelSystem::IsAllLevelLoaded);
    RAnalytics::Session::LoadingEnded(GetPassedTime());
    WarmUp::Begin();
    for (const Stage& adjustment : kAdjustments) co_await Pass(adjustment);
    co_await Until([] { return GlobalProjectProperties::PlayerReadyAndInPosition(); });
    co_await Pass(kSystemIsSet);
    WarmUp::End();
    Hide();
    isSceneLoaded = true;
}

void RSceneLoader::OnLoadingMessage(const std::string& message, float fillPercentage) {
    txtLoadingStatus->SetText(message);
    // The previous fill is completed first, so that two tweens never pull at the bar together. A
    // percentage of 55 then fills it to 55 / 100 = 0.55.
    fillTween.Complete();
    fillTween = tween::Fill(imgFillBar, fillPercentage / kFullPercentage, kFillSeconds);
}

void RSceneLoader::OnGameSetRunning() {
    RAnalytics::Session::SessionStarted(GetPassedTime());
}

}  // namespace zarv
