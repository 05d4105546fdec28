#include "driver/driver.h"
#include "driver/open_water.h"
#include "engine/injection/lifetime_scope.h"
#include "game/app/events/bot_shop_events.h"
#include "game/app/levels/level_system.h"
#include "game/companions/bots/bot_manager.h"
#include "game/companions/companion/rizid_companion.h"
#include "game/enemies/core/base_enemy_controller.h"
#include "game/enemies/spawning/spawner_system.h"
#include "game/persistence/repositories/r_data_main_quest.h"
#include "game/player/controller/player_event_bus.h"
#include "measurements.h"

namespace zarv {
namespace {

namespace fs = std::filesystem;

constexpr int kCoralSea = 1;
/// What a player can buy for the Coral Sea's grounds, and the crowd that the design allows for.
constexpr int kHunters = 6;
constexpr int kCrowd = 500;
/// None, half, and the most that the design allows for: two equal steps, each big enough to stand out of the noise.
constexpr std::array kCrowdHunters{0, 10, 20};
/// The crowd's games are many and short, in an order that turns round each time, so that a slow spell of the machine
/// falls on every count of hunters alike.
constexpr int kCrowdTurns = 6;
constexpr double kSecondsToSettle = 20;
constexpr double kSecondsToFill = 90;
constexpr int kRounds = 4;
constexpr double kSecondsPerRound = 5;
constexpr int kTurns = 2;
constexpr double kMicrosecondsPerMillisecond = 1000;
/// Below this a hunter's share is lost in the noise of the machine, and the ratio would mean nothing.
constexpr double kLeastShareUs = 1;
/// The Coral Sea's own target for the logic of a frame, which the helpers must leave standing.
constexpr double kLogicTargetMs = 2;
/// Rizid rests for minutes between two summons; a measurement keeps it out for good.
constexpr double kRizidOutSeconds = 24 * 60 * 60;
constexpr double kSecondsToRest = 5;

/// The logic of every frame of every round.
struct Frames {
    std::vector<float> wall;
    std::vector<float> processor;

    void Add(Driver& game) {
        game.TakeFrameTimes();
        game.Wait(kRounds * kSecondsPerRound);
        const Driver::FrameTimes times = game.TakeFrameTimes();
        wall.insert(wall.end(), times.logic.begin(), times.logic.end());
        processor.insert(processor.end(), times.logicOnProcessor.begin(), times.logicOnProcessor.end());
    }
    Figure PerFrame() const { return {Spread::OfTimes(wall), Spread::OfTimes(processor)}; }
};

/// Buys hunters for the Coral Sea as its shop would, one at a time.
void BuyHunters(int count) {
    for (int bought = 0; bought < count; ++bought) {
        BotManager::IncreaseBotCountLevel(BotType::Hunter, kCoralSea);
        EventManager::BotShop::OnBotShopUpdated.Invoke(BotShopUpdateType::HunterCount, kCoralSea);
    }
}

/// Frees Rizid in the save, as its statue's panel does, so that every game started from it can call Rizid out.
void FreeRizid(const fs::path& save) {
    Driver game({.dataFolder = save});
    game.Ready();
    FindInScenes<LifetimeScope>()->GetResolver().Resolve<RDataMainQuest>().SetQuest(
        std::string(CompanionSystem::RizidCompanion::kQuest), true);
    game.Quit();
}

/// Calls Rizid out beside the creature, as its button does, and keeps it out for the rest of the game.
void SummonRizid(Driver& game) {
    using namespace CompanionSystem;
    RizidCompanion* rizid = FindInScenes<RizidCompanion>();
    if (!rizid) throw Error("the game has no Rizid");
    RizidLocalData& data = rizid->LocalData();
    if (!game.RunUntil([&] { return data.State.Value() == RizidStates::Available; }, kSecondsToRest))
        throw Error("Rizid has not come out of its rest");
    RizidEvents::OnSummoned.Invoke();
    data.actionDuration = kRizidOutSeconds;
}

/// A Rizid gone home, or stranded off the navigation mesh, would have cost nothing.
void CheckRizidIsOut() {
    using namespace CompanionSystem;
    RizidLocalData& data = FindInScenes<RizidCompanion>()->LocalData();
    if (data.State.Value() != RizidStates::Action) throw Error("Rizid went home in the middle of the measurement");
    if (!data.agent.IsAgentValid()) throw Error("Rizid is off the navigation mesh");
}

/// The Coral Sea's ground that holds the most prey.
Vec3 BusiestCoralGround() {
    const LevelProp* coralSea = LevelSystem::GetLevelDirectly(kCoralSea);
    const SpawnerSystem* busiest = nullptr;
    for (const SpawnerSystem* area : FindAllInScenes<SpawnerSystem>()) {
        if (coralSea && !area->GetTransform().IsUnder(coralSea->levelGo->GetTransform())) continue;
        if (!busiest || area->maxCount > busiest->maxCount) busiest = area;
    }
    if (!busiest) throw Error("the Coral Sea has no hunting ground");
    return busiest->GetTransform().Position();
}

/// A game from the save, its creature in the Coral Sea's busiest ground, with or without its helpers at work: six
/// hunters and Rizid.
void AddBusiestGround(const fs::path& save, const fs::path& data, bool withHelpers, Frames& frames) {
    fs::copy(save, data, fs::copy_options::recursive);
    Driver game({.dataFolder = data});
    game.Ready();
    PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(BusiestCoralGround());
    if (withHelpers) {
        BuyHunters(kHunters);
        SummonRizid(game);
    }
    game.Wait(kSecondsToSettle);
    frames.Add(game);
    if (withHelpers) CheckRizidIsOut();
}

/// A game in open water with that crowd, and that many hunters bought for the Coral Sea.
void AddCrowdWithHunters(int enemies, int hunters, const fs::path& data, Frames& frames) {
    Driver game({.dataFolder = data});
    game.Ready();
    MoveToOpenWater();
    const Object& ring = StockCrowd(enemies);
    BuyHunters(hunters);
    const auto isFull = [&] { return std::ssize(ring.FindAllInChildren<BaseEnemyController>()) == enemies; };
    if (!game.RunUntil(isFull, kSecondsToFill)) throw Error(fmt::format("{} enemies have not come", enemies));
    game.Wait(kSecondsToSettle);
    frames.Add(game);
}

}  // namespace

void MeasureHelpers(const fs::path& data, Report& report) {
    const fs::path save = data / "save";
    fs::create_directories(save);
    for (const fs::directory_entry& entry : fs::directory_iterator(data))
        if (entry.path() != save) fs::rename(entry.path(), save / entry.path().filename());
    FreeRizid(save);

    report.Heading(
        fmt::format("Logic of a frame in the Coral Sea's busiest ground, with {} hunters and Rizid", kHunters));
    // Each kind of game takes its turn, so that a slow spell of the machine falls on both.
    Frames alone;
    Frames helped;
    for (int turn = 0; turn < kTurns; ++turn) {
        AddBusiestGround(save, data / fmt::format("alone-{}", turn), false, alone);
        AddBusiestGround(save, data / fmt::format("helped-{}", turn), true, helped);
    }
    report.Note("without helpers, a frame's ms", alone.PerFrame());
    report.AtMost(kLogicTargetMs, fmt::format("with {} hunters and Rizid, a frame's ms", kHunters), helped.PerFrame(),
                  Held::P99);

    report.Heading(fmt::format("Logic of a frame with {} enemies and hunters", kCrowd));
    std::array<Frames, kCrowdHunters.size()> crowds;
    // What each hunter of the first and of the second step adds, turn by turn, on the processor's clock: the wall
    // clock also counts the time that other programs took the processor away.
    std::vector<double> firstSteps;
    std::vector<double> secondSteps;
    const double stepHunters = kCrowdHunters[1] - kCrowdHunters[0];
    for (int turn = 0; turn < kCrowdTurns; ++turn) {
        std::array<double, kCrowdHunters.size()> medians{};
        for (std::size_t step = 0; step < kCrowdHunters.size(); ++step) {
            const std::size_t row = turn % 2 == 0 ? step : kCrowdHunters.size() - 1 - step;
            Frames frames;
            AddCrowdWithHunters(kCrowd, kCrowdHunters[row], data / fmt::format("crowd-{}-{}", kCrowdHunters[row], turn),
                                frames);
            medians[row] = frames.PerFrame().processor->median;
            crowds[row].wall.insert(crowds[row].wall.end(), frames.wall.begin(), frames.wall.end());
            crowds[row].processor.insert(crowds[row].processor.end(), frames.processor.begin(), frames.processor.end());
        }
        firstSteps.push_back((medians[1] - medians[0]) * kMicrosecondsPerMillisecond / stepHunters);
        secondSteps.push_back((medians[2] - medians[1]) * kMicrosecondsPerMillisecond / stepHunters);
    }
    for (std::size_t row = 0; row < kCrowdHunters.size(); ++row)
        report.Note(fmt::format("{} hunters, a frame's ms", kCrowdHunters[row]), crowds[row].PerFrame());
    const auto median = [](std::vector<double> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    };
    const double first = median(firstSteps);
    const double second = median(secondSteps);
    report.Note(fmt::format("each of hunters {} to {} adds, processor us", kCrowdHunters[0] + 1, kCrowdHunters[1]),
                Figure::Count(first));
    report.Note(fmt::format("each of hunters {} to {} adds, processor us", kCrowdHunters[1] + 1, kCrowdHunters[2]),
                Figure::Count(second));
    // How far the turns scatter, beside the middle that the target is held to.
    report.Note("one hunter in the cheapest turn of either step, us",
                Figure::Count(std::min(std::ranges::min(firstSteps), std::ranges::min(secondSteps))));
    report.Note("one hunter in the dearest turn of either step, us",
                Figure::Count(std::max(std::ranges::max(firstSteps), std::ranges::max(secondSteps))));
    // No worse than linear: a hunter of the second ten adds no more to a frame than one of the first ten, in the
    // middle of the turns.
    report.AtMost(1.25,
                  fmt::format("hunters {} to {} against {} to {}", kCrowdHunters[1], kCrowdHunters[2], kCrowdHunters[0],
                              kCrowdHunters[1]),
                  Figure::Count(second / std::max(first, kLeastShareUs)));
}

}  // namespace zarv
