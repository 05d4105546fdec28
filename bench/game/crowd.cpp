#include "driver/driver.h"
#include "driver/open_water.h"
#include "driver/percentiles.h"
#include "engine/injection/lifetime_scope.h"
#include "engine/scene/template.h"
#include "game/enemies/core/base_enemy_controller.h"
#include "game/enemies/spawning/spawner_system.h"
#include "measurements.h"

namespace zarv {
namespace {

/// The areas lie in a ring around the player, who is seen by some of their members and reaches none.
constexpr float kRingRadius = 13;
constexpr int kFirstAreaId = 900000;
constexpr std::array kKinds{EnemyType::Sardine, EnemyType::Clownfish,  EnemyType::Mudskipper, EnemyType::Salmon,
                            EnemyType::Tuna,    EnemyType::Squid,      EnemyType::Angel2,     EnemyType::Sardine2,
                            EnemyType::Tuna2,   EnemyType::SmallPurple};
constexpr double kSecondsToFill = 60;
/// The quietest round counts: other programs push a crowd out of the processor's caches.
constexpr int kRounds = 8;
constexpr double kSecondsPerRound = 10;

struct Cost {
    Percentiles wall;
    Percentiles processor;
};

Object& Stock(int enemies) {
    Object& ring = Object::Create("Crowd");
    ring.SetActive(false);
    for (int place = 0; const EnemyType kind : kKinds) {
        const Vec3 position = kOpenWater + AngleAxis(360.f * place / kKinds.size(), kUp) * kForward * kRingRadius;
        Object& area = Template("areas/standard").Instantiate(position, kNoRotation, &ring.GetTransform());
        auto& spawner = area.Require<SpawnerSystem>();
        spawner.uniqId = kFirstAreaId + place++;
        spawner.enemyType = kind;
        spawner.maxCount = enemies / static_cast<int>(kKinds.size());
    }
    ring.SetActive(true);
    FindInScenes<LifetimeScope>()->GetResolver().Inject(ring);
    return ring;
}

Cost CostOf(int enemies, const std::filesystem::path& data) {
    Driver game({.dataFolder = data});
    game.Ready();
    MoveToOpenWater();
    const Object& ring = Stock(enemies);
    const auto isFull = [&] { return std::ssize(ring.FindAllInChildren<BaseEnemyController>()) == enemies; };
    if (!game.RunUntil(isFull, kSecondsToFill)) throw Error(fmt::format("{} enemies have not come", enemies));

    std::vector<Cost> rounds;
    game.TakeFrameTimes();
    while (rounds.size() < kRounds) {
        game.Wait(kSecondsPerRound);
        const Driver::FrameTimes times = game.TakeFrameTimes();
        rounds.push_back({Percentiles::Of(times.logic), Percentiles::Of(times.logicOnProcessor)});
    }
    return std::ranges::min(rounds, {}, [](const Cost& cost) { return cost.processor.median; });
}

}  // namespace

void MeasureCrowd(const std::filesystem::path& data, Report& report) {
    report.Heading("Logic of a frame with a crowd");
    // The two crowds take turns, so that a spell in which other programs slow the machine falls on both.
    constexpr int kTurns = 3;
    const auto quieter = [](const Cost& a, const Cost& b) { return a.processor.median <= b.processor.median ? a : b; };
    std::optional<Cost> few;
    std::optional<Cost> many;
    for (int turn = 0; turn < kTurns; ++turn) {
        const Cost small = CostOf(50, data / fmt::format("50-{}", turn));
        const Cost large = CostOf(500, data / fmt::format("500-{}", turn));
        few = few ? quieter(*few, small) : small;
        many = many ? quieter(*many, large) : large;
    }
    report.Note("50 enemies, median ms", {few->wall.median, few->processor.median});
    report.Note("500 enemies, median ms", {many->wall.median, many->processor.median});
    report.AtMost(4, "500 enemies, 99th percentile ms", {many->wall.p99, many->processor.p99});
    report.AtMost(12, "500 against 50",
                  {many->wall.median / few->wall.median, many->processor.median / few->processor.median});
}

}  // namespace zarv
