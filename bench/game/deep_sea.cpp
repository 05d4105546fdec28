#include "driver/driver.h"
#include "driver/stopwatch.h"
#include "engine/input/screen.h"
#include "game/app/levels/level_system.h"
#include "game/enemies/spawning/spawner_system.h"
#include "game/player/controller/player_event_bus.h"
#include "measurements.h"

namespace zarv {
namespace {

namespace fs = std::filesystem;

constexpr int kDeepSea = 2;
/// The game at the Deep Sea's arrival, as the sturdiness suite keeps it: the Deep Sea open and its elevator ready.
constexpr std::string_view kArrivalSave = "tests/journeys/sturdiness/saves/story";
constexpr double kSecondsToSettle = 20;
constexpr int kRounds = 4;
constexpr double kSecondsPerRound = 5;
/// The same targets as the Coral Sea's: a frame's logic at its 99th percentile, and the budget of any frame drawn.
constexpr double kLogicTargetMs = 2;
constexpr int kMostDrawCalls = 150;
constexpr int kMostTriangles = 60000;
constexpr double kSecondsToStreamIn = 1.5;
constexpr double kWallSecondsARound = 2;
constexpr double kMillisecondsPerSecond = 1000;

/// The Deep Sea's ground that holds the most prey.
Vec3 BusiestDeepGround() {
    const LevelProp* deepSea = LevelSystem::GetLevelDirectly(kDeepSea);
    if (!deepSea) throw Error("the game has no Deep Sea");
    const SpawnerSystem* busiest = nullptr;
    for (const SpawnerSystem* area : FindAllInScenes<SpawnerSystem>()) {
        if (!area->GetTransform().IsUnder(deepSea->levelGo->GetTransform())) continue;
        if (!busiest || area->maxCount > busiest->maxCount) busiest = area;
    }
    if (!busiest) throw Error("the Deep Sea has no hunting ground");
    return busiest->GetTransform().Position();
}

/// Keeps the creature there, each frame, as a player treading water would.
void StepAt(Driver& game, Vec3 place, bool draw) {
    PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(place);
    game.Step(draw);
}

/// Draws the busiest ground at that size: its draw calls and triangles against the budget, and the frames that each
/// round of two seconds on the wall clock gets done there, logic and drawing together, on the software rasteriser.
void ReportDrawing(Driver& game, Vec3 place, glm::ivec2 size, double targetFrameRate, Report& report) {
    Screen::SetSize(size);
    report.Heading(fmt::format("The Deep Sea's busiest ground drawn at {}x{}", size.x, size.y));
    for (const double end = game.SecondsPlayed() + kSecondsToStreamIn; game.SecondsPlayed() < end;)
        StepAt(game, place, false);
    StepAt(game, place, true);
    const FrameStats stats = game.Renderer().Draw();
    report.AtMost(kMostDrawCalls, "draw calls", Figure::Count(stats.drawCalls));
    report.AtMost(kMostTriangles, "triangles", Figure::Count(stats.triangles));
    std::vector<double> rates;
    std::vector<double> wallPerFrame;
    for (int round = 0; round < kRounds; ++round) {
        const Stopwatch stopwatch;
        int frames = 0;
        for (; stopwatch.WallSeconds() < kWallSecondsARound; ++frames) StepAt(game, place, true);
        rates.push_back(frames / stopwatch.WallSeconds());
        wallPerFrame.push_back(stopwatch.WallSeconds() * kMillisecondsPerSecond / frames);
    }
    if (targetFrameRate > 0) {
        report.AtLeast(targetFrameRate, "frames a second", {Spread::OfRates(rates)});
    } else {
        report.Note("frames a second", {Spread::OfRates(rates)});
    }
    report.Note("  a frame, ms", {Spread::OfTimes(wallPerFrame)});
}

}  // namespace

void MeasureDeepSea(const fs::path& data, Report& report) {
    fs::copy(fs::path(ZARVELUNE_SOURCE_DIR) / kArrivalSave, data, fs::copy_options::recursive);
    Driver game({.dataFolder = data});
    game.Ready();
    const Vec3 busiest = BusiestDeepGround();
    report.Heading(
        fmt::format("Logic of a frame in the Deep Sea's busiest ground, at ({:.0f}, {:.0f})", busiest.x, busiest.z));
    PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(busiest);
    game.Wait(kSecondsToSettle);
    game.TakeFrameTimes();
    game.Wait(kRounds * kSecondsPerRound);
    const Driver::FrameTimes times = game.TakeFrameTimes();
    report.AtMost(kLogicTargetMs, "logic of a frame, ms",
                  {Spread::OfTimes(times.logic), Spread::OfTimes(times.logicOnProcessor)}, Held::P99);
    // The same frame rates as the Coral Sea's drawing asks for: 60 in portrait, and none set for a wide window.
    ReportDrawing(game, busiest, {540, 960}, 60, report);
    ReportDrawing(game, busiest, {1280, 720}, 0, report);
    game.Quit();
}

}  // namespace zarv
