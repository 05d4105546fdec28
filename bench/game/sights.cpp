#include "sights.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "driver/stopwatch.h"
#include "engine/core/errors.h"
#include "engine/input/screen.h"
#include "engine/ui/screen_query.h"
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
/// The game puts up its timed deals now and then, one after another; a frame drawn under one times the deal's panel,
/// which covers most of a tall screen, and not the sea. They are looked for this often, in game seconds.
constexpr double kSecondsBetweenDealLooks = 0.5;
constexpr std::string_view kDealClose = "DealPanel/Body/Panel/Close";

Vec2 Thumb() {
    return Vec2(0.5f, 0.6f) * Vec2(Screen::Size());
}

/// The middle of the first deal's close button that shows, in pixels from the top left as touches take them.
std::optional<Vec2> DealClose() {
    for (const ScreenItem& item : QueryScreen(ScreenTexts::Left, ScreenPaths::Pressable)) {
        if (item.pressable && item.path.ends_with(kDealClose)) return item.pixels.Center();
    }
    return std::nullopt;
}

}  // namespace

TreadingWater::TreadingWater(Driver& game) : game(game) {
    Grip();
}

TreadingWater::~TreadingWater() {
    game.Touch(TouchPhase::Up, Thumb() + kPush);
}

void TreadingWater::Grip() {
    game.Touch(TouchPhase::Down, Thumb());
    game.Touch(TouchPhase::Move, Thumb() + kPush);
}

void TreadingWater::CloseDeals() {
    const std::optional<Vec2> close = DealClose();
    if (!close) return;
    game.Touch(TouchPhase::Up, Thumb() + kPush);
    game.Tap(*close);
    Grip();
}

void TreadingWater::Step(Vec3 place, bool draw) {
    PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(place);
    game.Step(draw);
}

void TreadingWater::Stay(Vec3 place, double seconds) {
    double look = game.SecondsPlayed();
    for (const double end = game.SecondsPlayed() + seconds; game.SecondsPlayed() < end;) {
        if (game.SecondsPlayed() >= look) {
            CloseDeals();
            look = game.SecondsPlayed() + kSecondsBetweenDealLooks;
        }
        Step(place, false);
    }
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
