/*
 * Measures what a frame's logic costs as the number of live enemies grows. For each size in
 * `kCrowds`, `MeasureCrowd` has `AddCostOf` start a new game, which moves the player to open
 * water, has `StockCrowd` set out a ring of spawning areas, waits until they are full and then
 * records frame times. The frames of both turns of one size gather in one `Cost`, which gives
 * spreads per frame and per enemy. The last row compares an enemy's share in the largest crowd
 * with that in the smallest.
 */
#include "driver/driver.h"
#include "driver/open_water.h"
#include "engine/injection/lifetime_scope.h"
#include "engine/scene/template.h"
#include "game/enemies/core/base_enemy_controller.h"
#include "game/enemies/spawning/spawner_system.h"
#include "measurements.h"

namespace zarv {
namespace {

/// The areas lie in a ring around the player, who is seen by some of their members and reaches none.
constexpr float kRingRadius = 13;
// Ids run from here upwards by one for each area, 900000 to 900009 with the ten kinds above.
constexpr int kFirstAreaId = 900000;
constexpr std::array kKinds{EnemyType::Sardine, EnemyType::Clownfish,  EnemyType::Mudskipper, EnemyType::Salmon,
                            EnemyType::Tuna,    EnemyType::Squid,      EnemyType::Angel2,     EnemyType::Sardine2,
                            EnemyType::Tuna2,   EnemyType::SmallPurple};
constexpr double kSecondsToFill = 90;
constexpr int kRounds = 4;
constexpr double kSecondsPerRound = 5;
constexpr std::array kCrowds{250, 500, 1000, 2000};
constexpr double kMicrosecondsPerMillisecond = 1000;

/// The logic of every frame of every round.
struct Cost {
    std::vector<float> wall;
    std::vector<float> processor;

    // The spreads are taken over the pooled frames of both turns, not averaged from one spread per
    // turn.
    Figure PerFrame() const { return {Spread::OfTimes(wall), Spread::OfTimes(processor)}; }
    /// Of a frame's logic, the share of one enemy, in microseconds.
    Figure PerEnemy(int enemies) const {
        const auto share = [&](Spread spread) {
            // A median of 3 ms with 500 enemies gives 3 * 1000 / 500 = 6 us for each.
            const double scale = kMicrosecondsPerMillisecond / enemies;
            return Spread{spread.median * scale, spread.p99 * scale};
        };
        const Figure frame = PerFrame();
        return {share(frame.wall), share(*frame.processor)};
    }
};

/// Adds the frames of a new game with that crowd.
void AddCostOf(int enemies, const std::filesystem::path& data, Cost& cost) {
    Driver game({.dataFolder = data});
    game.Ready();
    MoveToOpenWater();
    const Object& ring = StockCrowd(enemies);
    // The count must match exactly, so the crowd asked for has to be one that the areas can add up
    // to.
    const auto isFull = [&] { return std::ssize(ring.FindAllInChildren<BaseEnemyController>()) == enemies; };
    if (!game.RunUntil(isFull, kSecondsToFill)) throw Error(fmt::format("{} enemies have not come", enemies));

    // The times gathered while the crowd was filling are taken and dropped, so that the next call
    // returns the frames of the 20 measured seconds.
    game.TakeFrameTimes();
    game.Wait(kRounds * kSecondsPerRound);
    const Driver::FrameTimes times = game.TakeFrameTimes();
    cost.wall.insert(cost.wall.end(), times.logic.begin(), times.logic.end());
    cost.processor.insert(cost.processor.end(), times.logicOnProcessor.begin(), times.logicOnProcessor.end());
}

}  // namespace

Object& StockCrowd(int enemies) {
    Object& ring = Object::Create("Crowd");
    // The ring stays inactive until each area has its id, kind and count, so that none goes active
    // with the template's settings.
    ring.SetActive(false);
    for (int place = 0; const EnemyType kind : kKinds) {
        // Ten kinds stand 36 degrees apart: place 3 lies at 360 * 3 / 10 = 108 degrees, 13 units
        // from the centre.
        const Vec3 position = kOpenWater + AngleAxis(360.f * place / kKinds.size(), kUp) * kForward * kRingRadius;
        Object& area = Template("areas/standard").Instantiate(position, kNoRotation, &ring.GetTransform());
        auto& spawner = area.Require<SpawnerSystem>();
        spawner.uniqId = kFirstAreaId + place++;
        spawner.enemyType = kind;
        // Whole division: 250 enemies make 25 in each area. A number that is no multiple of ten
        // would lose its remainder, and `AddCostOf` would wait in vain for the full count.
        spawner.maxCount = enemies / static_cast<int>(kKinds.size());
    }
    ring.SetActive(true);
    FindInScenes<LifetimeScope>()->GetResolver().Inject(ring);
    return ring;
}

void MeasureCrowd(const std::filesystem::path& data, Report& report) {
    report.Heading("Logic of a frame with a crowd");
    // The crowds take turns, so that a spell in which other programs slow the machine falls on all of them.
    constexpr int kTurns = 2;
    std::array<Cost, kCrowds.size()> costs;
    for (int turn = 0; turn < kTurns; ++turn) {
        for (std::size_t crowd = 0; crowd < kCrowds.size(); ++crowd)
            AddCostOf(kCrowds[crowd], data / fmt::format("{}-{}", kCrowds[crowd], turn), costs[crowd]);
    }
    for (std::size_t crowd = 0; crowd < kCrowds.size(); ++crowd) {
        const int enemies = kCrowds[crowd];
        if (enemies == 500) {
            report.AtMost(4, "500 enemies, a frame's ms", costs[crowd].PerFrame(), Held::P99);
        } else {
            report.Note(fmt::format("{} enemies, a frame's ms", enemies), costs[crowd].PerFrame());
        }
    }
    for (std::size_t crowd = 0; crowd < kCrowds.size(); ++crowd) {
        const int enemies = kCrowds[crowd];
        report.Note(fmt::format("{} enemies, each one's share of a frame, us", enemies),
                    costs[crowd].PerEnemy(enemies));
    }
    const double few = costs.front().PerEnemy(kCrowds.front()).wall.median;
    const double many = costs.back().PerEnemy(kCrowds.back()).wall.median;
    // A ratio of 1 means that the logic grows in step with the crowd. If 250 enemies take 0.5 ms
    // (2 us each) and 2000 take 5 ms (2.5 us each), the ratio is 1.25, the limit itself.
    report.AtMost(1.25, fmt::format("an enemy's share with {} against with {}", kCrowds.back(), kCrowds.front()),
                  Figure::Count(many / few));
}

}  // namespace zarv
