#include "sights.h"

#include <algorithm>

#include "driver/stopwatch.h"
#include "engine/core/errors.h"
#include "engine/input/screen.h"
#include "game/app/levels/level_system.h"
#include "game/enemies/spawning/spawner_system.h"
#include "game/player/controller/player_event_bus.h"
#include "report.h"

namespace zarv {
namespace {

constexpr double kSecondsToZoomOut = 5;
constexpr double kSecondsToStreamIn = 1.5;
/// Drawn at each place to find the slowest.
constexpr int kProbeFrames = 6;
constexpr double kMillisecondsPerSecond = 1000;
constexpr int kDeepSea = 2;
constexpr Vec2 kPush{0, -200};

Vec2 Thumb() {
    return Vec2(0.5f, 0.6f) * Vec2(Screen::Size());
}

}  // namespace

TreadingWater::TreadingWater(Driver& game) : game(game) {
    game.Touch(TouchPhase::Down, Thumb());
    game.Touch(TouchPhase::Move, Thumb() + kPush);
}

TreadingWater::~TreadingWater() {
    game.Touch(TouchPhase::Up, Thumb() + kPush);
}

void TreadingWater::Step(Vec3 place, bool draw) {
    PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(place);
    game.Step(draw);
}

void TreadingWater::Stay(Vec3 place, double seconds) {
    for (const double end = game.SecondsPlayed() + seconds; game.SecondsPlayed() < end;) Step(place, false);
}

std::vector<Sight> Tour(Driver& game, bool deepOnly) {
    std::vector<Sight> sights;
    const LevelProp* deepSea = LevelSystem::GetLevelDirectly(kDeepSea);
    for (const SpawnerSystem* area : FindAllInScenes<SpawnerSystem>()) {
        const bool deep = deepSea && area->GetTransform().IsUnder(deepSea->levelGo->GetTransform());
        if (deepOnly && !deep) continue;
        sights.push_back({.place = area->GetTransform().Position(), .deep = deep});
    }
    if (sights.empty()) throw Error(deepOnly ? "the game has no Deep Sea to draw" : "the game has no hunting ground");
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

const Sight& Busiest(const std::vector<Sight>& sights) {
    return *std::ranges::max_element(sights, {}, [](const Sight& sight) { return sight.stats.triangles; });
}

std::string Where(Vec3 place) {
    return fmt::format("({:.0f}, {:.0f})", place.x, place.z);
}

}  // namespace zarv
