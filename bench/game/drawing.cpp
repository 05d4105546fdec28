#include "driver/driver.h"
#include "driver/percentiles.h"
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
constexpr double kSecondsTimed = 2;
constexpr int kDeepSea = 2;

struct Sight {
    Vec3 place;
    FrameStats stats;
    /// In the Deep Sea, which a save from the end of the Coral Sea's story shows as well.
    bool deep = false;
};

/// Keeps the joystick hard over, which zooms the camera out, and the creature in its place.
void TreadWater(Driver& game, Vec3 place, double seconds, bool draw = false) {
    constexpr Vec2 kThumb(0.5f, 0.6f);
    constexpr Vec2 kPush(0, -200);
    const Vec2 thumb = kThumb * Vec2(Screen::Size());
    game.Touch(TouchPhase::Down, thumb);
    game.Touch(TouchPhase::Move, thumb + kPush);
    for (const double end = game.SecondsPlayed() + seconds; game.SecondsPlayed() < end;) {
        PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(place);
        game.Step(draw);
    }
    game.Touch(TouchPhase::Up, thumb + kPush);
}

std::vector<Sight> Tour(Driver& game) {
    std::vector<Sight> sights;
    const LevelProp* deepSea = LevelSystem::GetLevelDirectly(kDeepSea);
    for (const SpawnerSystem* area : FindAllInScenes<SpawnerSystem>()) {
        const bool deep = deepSea && area->GetTransform().IsUnder(deepSea->levelGo->GetTransform());
        sights.push_back({.place = area->GetTransform().Position(), .deep = deep});
    }
    TreadWater(game, sights.front().place, kSecondsToZoomOut);
    for (Sight& sight : sights) {
        TreadWater(game, sight.place, kSecondsToStreamIn);
        sight.stats = game.Renderer().Draw();
    }
    return sights;
}

/// Reports the most that any sight asks for, and returns where that is.
Vec3 ReportWorst(const std::vector<Sight>& sights, int FrameStats::* count, std::string_view what, int budget,
                 Report& report) {
    const Sight worst = std::ranges::max(sights, {}, [=](const Sight& sight) { return sight.stats.*count; });
    report.AtMost(budget, fmt::format("most {}, at ({:.0f}, {:.0f})", what, worst.place.x, worst.place.z),
                  {static_cast<double>(worst.stats.*count)});
    return worst.place;
}

/// Returns the place with the most triangles, and the Deep Sea's, when the save shows it.
std::pair<Vec3, std::optional<Vec3>> ReportBudget(Driver& game, glm::ivec2 size, Report& report) {
    Screen::SetSize(size);
    const std::vector<Sight> sights = Tour(game);
    report.Heading(fmt::format("{} hunting grounds, drawn at {}x{}", sights.size(), size.x, size.y));
    ReportWorst(sights, &FrameStats::drawCalls, "draw calls", kMostDrawCalls, report);
    const Vec3 busiest = ReportWorst(sights, &FrameStats::triangles, "triangles", kMostTriangles, report);
    std::vector<Sight> deep = sights;
    std::erase_if(deep, [](const Sight& sight) { return !sight.deep; });
    if (deep.empty()) return {busiest, std::nullopt};
    ReportWorst(deep, &FrameStats::drawCalls, "draw calls in the Deep Sea", kMostDrawCalls, report);
    return {busiest, ReportWorst(deep, &FrameStats::triangles, "triangles in the Deep Sea", kMostTriangles, report)};
}

/// Of rounds of drawing there, the quickest: the rasteriser's threads wait for the slowest of them, which other
/// programs on the machine hold up. The processor column is what the processor time allows on eight cores: the main
/// thread's, and the rasteriser's spread over the eight.
Figure FramesPerSecond(Driver& game, Vec3 place) {
    constexpr double kMillisecondsPerSecond = 1000;
    constexpr int kRounds = 5;
    constexpr double kCores = 8;
    TreadWater(game, place, kSecondsToStreamIn);
    Figure best{0, 0};
    for (int round = 0; round < kRounds; ++round) {
        game.TakeFrameTimes();
        const Stopwatch stopwatch;
        TreadWater(game, place, kSecondsTimed, true);
        const Driver::FrameTimes times = game.TakeFrameTimes();
        const double frames = static_cast<double>(times.draw.size());
        const double mainThread = stopwatch.ProcessorSeconds() * kMillisecondsPerSecond / frames;
        const double others = stopwatch.ProcessSeconds() * kMillisecondsPerSecond / frames - mainThread;
        const double wall = Percentiles::Of(times.logic).median + Percentiles::Of(times.draw).median;
        best.measured = std::max(best.measured, kMillisecondsPerSecond / wall);
        best.onProcessor = std::max(*best.onProcessor, kMillisecondsPerSecond / (mainThread + others / kCores));
    }
    return best;
}

}  // namespace

void MeasureDrawing(const std::filesystem::path& data, Report& report) {
    constexpr glm::ivec2 kPortrait(540, 960);
    constexpr glm::ivec2 kWide(1280, 720);
    Driver game({.dataFolder = data});
    game.Ready();
    const auto [busiest, deepest] = ReportBudget(game, kPortrait, report);
    report.AtLeast(30, "frames a second there", FramesPerSecond(game, busiest));
    if (deepest) report.AtLeast(30, "frames a second in the Deep Sea's busiest", FramesPerSecond(game, *deepest));
    report.Note("frames a second there", FramesPerSecond(game, ReportBudget(game, kWide, report).first));
}

}  // namespace zarv
