#include "driver/driver.h"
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
/// The same target as the Coral Sea's: a frame's logic at its 99th percentile.
constexpr double kLogicTargetMs = 2;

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
    game.Quit();
}

}  // namespace zarv
