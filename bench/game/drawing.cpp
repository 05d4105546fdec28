/*
 * Measures what the hunting grounds cost to draw, at two portrait sizes and one wide one, all in a
 * single game. For each size `ReportSize` tours the grounds, holds the highest draw calls and
 * triangles against the budgets, and then returns to the costliest places to count frames against
 * the wall clock. The grounds of the Deep Sea get the same rows again on their own, if the tour
 * saw them.
 */
#include "driver/driver.h"
#include "engine/input/screen.h"
#include "frame_rounds.h"
#include "measurements.h"
#include "sights.h"

namespace zarv {
namespace {

constexpr int kMostDrawCalls = 150;
constexpr int kMostTriangles = 60000;
constexpr double kSecondsToStreamIn = 1.5;
constexpr int kRounds = 5;
constexpr double kWallSecondsARound = 2;

/// Reports the most that any sight asks for.
void ReportWorst(const std::vector<Sight>& sights, int FrameStats::* count, std::string_view what, int budget,
                 Report& report) {
    // The budget is held against the highest count, so if that one meets it, every sight does. The
    // list must not be empty, for `std::ranges::max` needs at least one element.
    const Sight worst = std::ranges::max(sights, {}, [=](const Sight& sight) { return sight.stats.*count; });
    report.AtMost(budget, fmt::format("most {}, at {}", what, Where(worst.place)), Figure::Count(worst.stats.*count));
}

/// Draws there for rounds of a fixed time on the wall clock, and counts the frames done in them.
void ReportFrameRate(Driver& game, Vec3 place, std::string_view what, double target, Report& report) {
    TreadingWater hands(game);
    // The place gets time to stream in before the count starts, so that loading does not weigh on
    // the first round.
    hands.Stay(place, kSecondsToStreamIn);
    const FrameRounds rounds = FrameRounds::Count(kRounds, kWallSecondsARound, [&] { hands.Step(place, true); });
    const std::string name = fmt::format("frames a second, {}", what);
    // A target of 0 means that none is set, and the rate is then only noted.
    if (target > 0) {
        report.AtLeast(target, name, rounds.Rate());
    } else {
        report.Note(name, rounds.Rate());
    }
    report.Note("  a frame there, ms", rounds.FrameMilliseconds());
}

/// Draws every hunting ground at that size, and then counts frames at the place with the most triangles and at the
/// slowest one.
void ReportSize(Driver& game, glm::ivec2 size, double targetFrameRate, Report& report) {
    // The size is set before the tour, since the sights and the frame counts below are all
    // reported for it.
    Screen::SetSize(size);
    const std::vector<Sight> sights = Tour(game);
    report.Heading(fmt::format("{} hunting grounds, drawn at {}x{}, frames counted against the clock", sights.size(),
                               size.x, size.y));
    ReportWorst(sights, &FrameStats::drawCalls, "draw calls", kMostDrawCalls, report);
    ReportWorst(sights, &FrameStats::triangles, "triangles", kMostTriangles, report);
    const Sight& busiest = Busiest(sights);
    const Sight slowest = std::ranges::max(sights, {}, &Sight::milliseconds);
    ReportFrameRate(game, busiest.place, fmt::format("most triangles, {}", Where(busiest.place)), targetFrameRate,
                    report);
    // When one place is both the busiest and the slowest, its frames are counted once.
    if (slowest.place != busiest.place) {
        ReportFrameRate(game, slowest.place, fmt::format("slowest place, {}", Where(slowest.place)), targetFrameRate,
                        report);
    }
    // Erasing from a copy leaves the full list as it was.
    std::vector<Sight> deep = sights;
    std::erase_if(deep, [](const Sight& sight) { return !sight.deep; });
    // Without this return, the maximum below would be taken of an empty list.
    if (deep.empty()) return;
    ReportWorst(deep, &FrameStats::drawCalls, "draw calls in the Deep Sea", kMostDrawCalls, report);
    ReportWorst(deep, &FrameStats::triangles, "triangles in the Deep Sea", kMostTriangles, report);
    const Sight& deepest = Busiest(deep);
    ReportFrameRate(game, deepest.place, fmt::format("in the Deep Sea's busiest, at {}", Where(deepest.place)),
                    targetFrameRate, report);
}

}  // namespace

void MeasureDrawing(const std::filesystem::path& data, Report& report) {
    Driver game({.dataFolder = data});
    game.Ready();
    ReportSize(game, {540, 960}, 60, report);
    ReportSize(game, {1080, 1920}, 60, report);
    // The wide window has no target rate, but the budgets for draw calls and triangles hold for it
    // too.
    ReportSize(game, {1280, 720}, 0, report);
}

}  // namespace zarv
