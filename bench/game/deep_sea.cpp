#include "driver/driver.h"
#include "engine/input/screen.h"
#include "frame_rounds.h"
#include "game/player/controller/player_event_bus.h"
#include "measurements.h"
#include "sights.h"

namespace zarv {
namespace {

namespace fs = std::filesystem;

/// The game at the Deep Sea's arrival, as the sturdiness suite keeps it: the Deep Sea open and its elevator ready.
constexpr std::string_view kArrivalSave = "tests/journeys/sturdiness/saves/story";
constexpr double kSecondsToSettle = 20;
constexpr int kRounds = 5;
constexpr double kSecondsPerRound = 5;
/// The same targets as the Coral Sea's: a frame's logic at its 99th percentile, and the budget of any frame drawn.
constexpr double kLogicTargetMs = 2;
constexpr int kMostDrawCalls = 150;
constexpr int kMostTriangles = 60000;
constexpr double kSecondsToStreamIn = 1.5;
constexpr double kWallSecondsARound = 2;
constexpr glm::ivec2 kPortrait{540, 960};
constexpr glm::ivec2 kWide{1280, 720};

/// Draws the busiest ground at that size: its draw calls and triangles against the budget, and the frames done there
/// in rounds of two seconds on the wall clock, logic and drawing together, on the software rasteriser.
void ReportDrawing(Driver& game, Vec3 place, glm::ivec2 size, double targetFrameRate, Report& report) {
    Screen::SetSize(size);
    report.Heading(fmt::format("The Deep Sea's busiest ground, at {}, drawn at {}x{}", Where(place), size.x, size.y));
    TreadingWater hands(game);
    hands.Stay(place, kSecondsToStreamIn);
    hands.Step(place, true);
    const FrameStats stats = game.Renderer().Draw();
    report.AtMost(kMostDrawCalls, "draw calls", Figure::Count(stats.drawCalls));
    report.AtMost(kMostTriangles, "triangles", Figure::Count(stats.triangles));
    const FrameRounds rounds = FrameRounds::Count(kRounds, kWallSecondsARound, [&] { hands.Step(place, true); });
    if (targetFrameRate > 0) {
        report.AtLeast(targetFrameRate, "frames a second", rounds.Rate());
    } else {
        report.Note("frames a second", rounds.Rate());
    }
    report.Note("  a frame, ms", rounds.FrameMilliseconds());
}

}  // namespace

void MeasureDeepSea(const fs::path& data, Report& report) {
    fs::copy(fs::path(ZARVELUNE_SOURCE_DIR) / kArrivalSave, data, fs::copy_options::recursive);
    Driver game({.dataFolder = data});
    game.Ready();
    // The busiest ground is the one the drawing bench finds: the most triangles in portrait, the camera zoomed out.
    Screen::SetSize(kPortrait);
    const Vec3 busiest = Busiest(Tour(game, true)).place;
    report.Heading(fmt::format("Logic of a frame in the Deep Sea's busiest ground, at {}", Where(busiest)));
    PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(busiest);
    game.Wait(kSecondsToSettle);
    game.TakeFrameTimes();
    game.Wait(kRounds * kSecondsPerRound);
    const Driver::FrameTimes times = game.TakeFrameTimes();
    report.AtMost(kLogicTargetMs, "logic of a frame, ms",
                  {Spread::OfTimes(times.logic), Spread::OfTimes(times.logicOnProcessor)}, Held::P99);
    // The same frame rates as the Coral Sea's drawing asks for: 60 in portrait, and none set for a wide window.
    ReportDrawing(game, busiest, kPortrait, 60, report);
    ReportDrawing(game, busiest, kWide, 0, report);
    game.Quit();
}

}  // namespace zarv
