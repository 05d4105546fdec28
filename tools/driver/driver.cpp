#include "driver/driver.h"

#include <chrono>

#include "engine/core/random.h"
#include "engine/input/screen.h"
#include "game/app/startup/r_scene_loader.h"
#include "game/app/state/game_system.h"
#include "game/root/game_registry.h"
#include "game/root/launch.h"

namespace zarv {
namespace {

constexpr int kFinger = 0;
constexpr double kLongestLoadingSeconds = 60;

template <class Work>
float MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Driver::Driver(Options initial) : options(std::move(initial)), lock(options.dataFolder) {
    if (options.contentFolders.empty()) options.contentFolders = {Application::ShippedContentFolder()};
    WallClock::UseVirtual(options.now);
    Random::Seed(options.seed);
    Start();
}

void Driver::Start() {
    application.emplace(Application::Settings{GameRegistry(), options.contentFolders, options.dataFolder});
    Screen::SetSize(options.size);
    LaunchGame({options.remoteConfig});
}

void Driver::Step(bool draw) {
    WallClock::Advance(kFrameSeconds);
    ++frames;
    times.logic.push_back(MillisecondsOf([this] { application->Step(kFrameSeconds); }));
    if (draw) times.draw.push_back(MillisecondsOf([this] { renderer.Draw(); }));
}

void Driver::Wait(double seconds, bool draw) {
    for (auto left = std::llround(seconds / kFrameSeconds); left > 0; --left) Step(draw);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double end = SecondsPlayed() + limitSeconds;
    while (!condition()) {
        if (SecondsPlayed() >= end) return false;
        Step();
    }
    return true;
}

void Driver::Ready() {
    const auto isReady = [] {
        const auto* loader = FindInScenes<RSceneLoader>();
        return loader && loader->IsSceneLoaded() && *GameSystem::currentState != GameState::WaitingToStart;
    };
    if (!RunUntil(isReady, kLongestLoadingSeconds)) throw Error("the game has not finished loading after 60 s");
}

void Driver::Touch(TouchPhase phase, Vec2 pixel) {
    Input::ReportTouch(kFinger, phase, pixel);
    Step();
}

void Driver::Tap(Vec2 pixel) {
    Touch(TouchPhase::Down, pixel);
    Touch(TouchPhase::Up, pixel);
}

void Driver::Away(double seconds) {
    application->SetFocused(false);
    application->SetPaused(true);
    WallClock::Advance(seconds);
    application->SetPaused(false);
    application->SetFocused(true);
    // As in a window, the first frame back carries the whole absence on the real clock.
    application->Step(std::max(seconds, 0.0));
}

void Driver::Quit() {
    if (!application->TryQuit()) throw Error("the game refused to quit");
}

void Driver::Restart(double secondsClosed) {
    Quit();
    application.reset();
    WallClock::Advance(secondsClosed);
    Start();
    Ready();
}

}  // namespace zarv
