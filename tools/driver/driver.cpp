/*
 * Runs the whole game without a window, on a virtual wall clock that moves only when the driver
 * advances it. Step is the heart: it advances the clock, runs one frame of logic and draws if
 * asked, and waiting, touching and loading are all built on it. Away and Restart move the clock by
 * a whole absence at once instead of playing it frame by frame.
 */
#include "driver/driver.h"

#include "driver/stopwatch.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/screen.h"
#include "engine/navigation/tile_record.h"
#include "game/app/startup/r_scene_loader.h"
#include "game/app/state/game_system.h"
#include "game/root/game_registry.h"
#include "game/root/launch.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {
namespace {

constexpr int kFinger = 0;
constexpr double kLongestLoadingSeconds = 60;

float Milliseconds(double seconds) {
    return static_cast<float>(seconds * 1000);
}

/// The driver plays without a desktop: a page the game would open is only written to the log.
class LoggedLinks final : public WebLinks {
public:
    void OpenInWebView(const std::string& url) override { OpenInBrowser(url); }
    void OpenInBrowser(const std::string& url) override { Log::Info("The player would now read {}", url); }
};

}  // namespace

// The lock takes its folder from options, since initial has already been moved from; options must
// therefore be initialised before it.
Driver::Driver(Options initial) : options(std::move(initial)), lock(options.dataFolder) {
    if (options.contentFolders.empty()) options.contentFolders = {Application::ShippedContentFolder()};
    // The clock and the seed are set before Start, so that loading already runs on them. Restart
    // does not set them again: time and the random sequence carry on.
    WallClock::UseVirtual(options.now);
    Random::Seed(options.seed);
    Start();
}

void Driver::Start() {
    application.emplace(Application::Settings{GameRegistry(), options.contentFolders, options.dataFolder});
    if (options.recordsTiles) TileRecord::Shipped().Record();
    Screen::SetSize(options.size);
    LaunchGame({options.remoteConfig, options.store, options.cheats, options.ads});
    PublisherServices::Install(std::make_shared<LoggedLinks>());
}

void Driver::Step(bool draw, double seconds) {
    // The clock moves first, so the frame's logic already sees the time at its end.
    WallClock::Advance(seconds);
    ++frames;
    RunLogic(seconds);
    if (!draw) return;

    const FrameStopwatch drawing;
    renderer.Draw();
    const float drawn = Milliseconds(drawing.WallSeconds());
    tally.draw.Add(drawn);
    if (options.keepsEveryFrame) times.draw.push_back(drawn);
}

void Driver::RunLogic(double seconds) {
    const bool onProcessor = options.timesLogicOnProcessor;
    // The processor's time is kept only in the list of every frame; the tally gets wall time
    // either way.
    const double processorStart = onProcessor ? Stopwatch::Read(CLOCK_THREAD_CPUTIME_ID) : 0;
    const double wallStart = Stopwatch::Read(CLOCK_MONOTONIC);
    application->Step(seconds);
    const float logic = Milliseconds(Stopwatch::Read(CLOCK_MONOTONIC) - wallStart);
    tally.logic.Add(logic);
    if (!options.keepsEveryFrame) return;
    times.logic.push_back(logic);
    if (onProcessor)
        times.logicOnProcessor.push_back(Milliseconds(Stopwatch::Read(CLOCK_THREAD_CPUTIME_ID) - processorStart));
}

void Driver::Wait(double seconds, bool draw) {
    // Rounds to whole frames, so a wait shorter than half a frame runs none.
    for (auto left = std::llround(seconds / kFrameSeconds); left > 0; --left) Step(draw);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double end = SecondsPlayed() + limitSeconds;
    // The condition is asked before the limit, so one that comes true on the very last frame still
    // counts.
    while (!condition()) {
        if (SecondsPlayed() >= end) return false;
        Step();
    }
    return true;
}

bool Driver::IsReady() const {
    const auto* loader = FindInScenes<RSceneLoader>();
    return loader && loader->IsSceneLoaded() && *GameSystem::currentState != GameState::WaitingToStart;
}

void Driver::Ready() {
    if (!RunUntil([this] { return IsReady(); }, kLongestLoadingSeconds))
        throw Error("the game has not finished loading after 60 s");
}

void Driver::Touch(TouchPhase phase, Vec2 pixel) {
    Input::ReportTouch(kFinger, phase, pixel);
    // Each report gets a frame of its own; a tap's down and up thus reach the game in two separate
    // frames.
    Step();
}

void Driver::Tap(Vec2 pixel) {
    Touch(TouchPhase::Down, pixel);
    Touch(TouchPhase::Up, pixel);
}

void Driver::Away(double seconds) {
    application->SetFocused(false);
    application->SetPaused(true);
    // The time passes while the game is unfocused and paused, and no frame runs until both are
    // undone.
    WallClock::Advance(seconds);
    application->SetPaused(false);
    application->SetFocused(true);
    // As in a window, the first frame back carries the whole absence on the real clock.
    RunLogic(std::max(seconds, 0.0));
}

void Driver::Quit() {
    if (!application->TryQuit()) throw Error("the game refused to quit");
}

void Driver::Restart(double secondsClosed) {
    Quit();
    // The old game is destroyed before the clock moves, so the closed time passes with no game
    // alive.
    application.reset();
    WallClock::Advance(secondsClosed);
    Start();
    Ready();
}

}  // namespace zarv
