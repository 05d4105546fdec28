#include "driver/driver.h"
#include "driver/stopwatch.h"
#include "engine/input/screen.h"
#include "game/app/levels/level_system.h"
#include "game/enemies/spawning/spawner_system.h"
#include "game/player/controller/player_event_bus.h"
#include "measurements.h"

namespace zarv {
namespace {

constexpr int kMostDrawCalls = 150;
constexpr int kMostTriangles = 60000;
constexpr double kSecondsToZoomOut = 5;
constexpr double kSecondsToStreamIn = 1.5;
/// Drawn at each place to find the slowest.
constexpr int kProbeFrames = 6;
constexpr int kRounds = 5;
constexpr double kWallSecondsARound = 2;
constexpr double kMillisecondsPerSecond = 1000;
constexpr int kDeepSea = 2;

struct Sight {
    Vec3 place;
    FrameStats stats;
    /// Of the probe's frames, the median, logic and drawing together.
    double milliseconds = 0;
    /// In the Deep Sea, which a save from the end of the Coral Sea's story shows as well.
    bool deep = false;
};

/// Holds the joystick hard over, which zooms the camera out, and the creature in its place.
class TreadingWater {
public:
    explicit TreadingWater(Driver& game) : game(game) {
        game.Touch(TouchPhase::Down, Thumb());
        game.Touch(TouchPhase::Move, Thumb() + kPush);
    }
    ~TreadingWater() { game.Touch(TouchPhase::Up, Thumb() + kPush); }
    TreadingWater(const TreadingWater&) = delete;
    TreadingWater& operator=(const TreadingWater&) = delete;

    void Step(Vec3 place, bool draw) {
        PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(place);
        game.Step(draw);
    }
    void Stay(Vec3 place, double seconds) {
        for (const double end = game.SecondsPlayed() + seconds; game.SecondsPlayed() < end;) Step(place, false);
    }

private:
    static constexpr Vec2 kPush{0, -200};
    static Vec2 Thumb() { return Vec2(0.5f, 0.6f) * Vec2(Screen::Size()); }

    Driver& game;
};

std::vector<Sight> Tour(Driver& game) {
    std::vector<Sight> sights;
    const LevelProp* deepSea = LevelSystem::GetLevelDirectly(kDeepSea);
    for (const SpawnerSystem* area : FindAllInScenes<SpawnerSystem>()) {
        const bool deep = deepSea && area->GetTransform().IsUnder(deepSea->levelGo->GetTransform());
        sights.push_back({.place = area->GetTransform().Position(), .deep = deep});
    }
    TreadingWater hands(game);
    hands.Stay(sights.front().place, kSecondsToZoomOut);
    for (Sight& sight : sights) {
        hands.Stay(sight.place, kSecondsToStreamIn);
        std::vector<double> frames;
        for (int frame = 0; frame < kProbeFrames; ++frame) {
            const Stopwatch stopwatch;
            hands.Step(sight.place, true);
            frames.push_back(stopwatch.WallSeconds() * kMillisecondsPerSecond);
        }
        sight.milliseconds = Spread::OfTimes(frames).median;
        sight.stats = game.Renderer().Draw();
    }
    return sights;
}

std::string Where(Vec3 place) {
    return fmt::format("({:.0f}, {:.0f})", place.x, place.z);
}

/// Reports the most that any sight asks for.
void ReportWorst(const std::vector<Sight>& sights, int FrameStats::* count, std::string_view what, int budget,
                 Report& report) {
    const Sight worst = std::ranges::max(sights, {}, [=](const Sight& sight) { return sight.stats.*count; });
    report.AtMost(budget, fmt::format("most {}, at {}", what, Where(worst.place)), Figure::Count(worst.stats.*count));
}

/// Draws there for rounds of a fixed time on the wall clock, and counts the frames that were done in each: a frame is
/// the game's logic and its drawing, as a player waits for them.
void ReportFrameRate(Driver& game, Vec3 place, std::string_view what, double target, Report& report) {
    TreadingWater hands(game);
    hands.Stay(place, kSecondsToStreamIn);
    std::vector<double> rates;
    std::vector<double> wallPerFrame;
    std::vector<double> processorPerFrame;
    for (int round = 0; round < kRounds; ++round) {
        const Stopwatch stopwatch;
        int frames = 0;
        for (; stopwatch.WallSeconds() < kWallSecondsARound; ++frames) hands.Step(place, true);
        const double wall = stopwatch.WallSeconds();
        rates.push_back(frames / wall);
        wallPerFrame.push_back(wall * kMillisecondsPerSecond / frames);
        processorPerFrame.push_back(stopwatch.ProcessSeconds() * kMillisecondsPerSecond / frames);
    }
    const std::string name = fmt::format("frames a second, {}", what);
    if (target > 0) {
        report.AtLeast(target, name, {Spread::OfRates(rates)});
    } else {
        report.Note(name, {Spread::OfRates(rates)});
    }
    report.Note("  a frame there, ms", {Spread::OfTimes(wallPerFrame), Spread::OfTimes(processorPerFrame)});
}

/// Draws every hunting ground at that size, and then counts frames at the place with the most triangles and at the
/// slowest one.
void ReportSize(Driver& game, glm::ivec2 size, double targetFrameRate, Report& report) {
    Screen::SetSize(size);
    const std::vector<Sight> sights = Tour(game);
    report.Heading(fmt::format("{} hunting grounds, drawn at {}x{}, frames counted against the clock", sights.size(),
                               size.x, size.y));
    ReportWorst(sights, &FrameStats::drawCalls, "draw calls", kMostDrawCalls, report);
    ReportWorst(sights, &FrameStats::triangles, "triangles", kMostTriangles, report);
    const Sight busiest = std::ranges::max(sights, {}, [](const Sight& sight) { return sight.stats.triangles; });
    const Sight slowest = std::ranges::max(sights, {}, &Sight::milliseconds);
    ReportFrameRate(game, busiest.place, fmt::format("most triangles, {}", Where(busiest.place)), targetFrameRate,
                    report);
    if (slowest.place != busiest.place) {
        ReportFrameRate(game, slowest.place, fmt::format("slowest place, {}", Where(slowest.place)), targetFrameRate,
                        report);
    }
    std::vector<Sight> deep = sights;
    std::erase_if(deep, [](const Sight& sight) { return !sight.deep; });
    if (deep.empty()) return;
    ReportWorst(deep, &FrameStats::drawCalls, "draw calls in the Deep Sea", kMostDrawCalls, report);
    ReportWorst(deep, &FrameStats::triangles, "triangles in the Deep Sea", kMostTriangles, report);
    const Sight deepest = std::ranges::max(deep, {}, [](const Sight& sight) { return sight.stats.triangles; });
    ReportFrameRate(game, deepest.place, fmt::format("in the Deep Sea's busiest, at {}", Where(deepest.place)),
                    targetFrameRate, report);
}

}  // namespace

void MeasureDrawing(const std::filesystem::path& data, Report& report) {
    Driver game({.dataFolder = data});
    game.Ready();
    ReportSize(game, {540, 960}, 60, report);
    ReportSize(game, {1080, 1920}, 30, report);
    ReportSize(game, {1280, 720}, 0, report);
}

}  // namespace zarv
