/*
 * Plays the opening of the game and checks that progress, losses and purchases come out right and
 * outlast a restart. The first two tests let the Autoplayer play from a fresh start, one comparing
 * belongings and the analytics order around a quit, the other whole save files between seeds. The
 * later tests write a save that is past the tutorial, then steer the creature with Chase, which
 * hunts one kind of prey until a condition holds or time runs out. State is read through the
 * static managers, so the same helpers serve before and after a Restart.
 */
#include "driver/autoplayer/autoplayer.h"
#include "game/app/events/enemy_events.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/market/black_market_manager.h"
#include "game/economy/stats/stat_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/enemies/core/base_enemy_controller.h"
#include "game/player/graphics/tentacle_graphics.h"
#include "game/player/health/health.h"
#include "support/player_test.h"

namespace zarv {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Chase heads for these grounds while no wanted prey is near. The base is also where the catch is
// sold and near where the creature respawns.
constexpr Vec3 kBase{0, 0, -6};
constexpr Vec3 kSardines{-17, 0, -9};
constexpr Vec3 kBassInTheMeadow{-66, 0, -24};
constexpr Vec3 kPiranhas{-76, 0, 60};

double Bones() {
    return EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone);
}

// Keyed by name, so two snapshots compare equal whatever order the manager lists its stats in.
std::map<std::string, double> Stats() {
    std::map<std::string, double> values;
    for (const StatItem* stat : StatManager::GetStats()) values[EnumName(stat->Details().name)] = stat->Value();
    return values;
}

using PlaythroughOfTheFirstMinutes = Journey;

TEST_F(PlaythroughOfTheFirstMinutes, AFreshPlayerReachesLevelTwoAndFindsEverythingKeptAfterAQuit) {
    Start();
    const auto firstStats = Stats();
    ASSERT_TRUE(Autoplayer(*game).Play(600, Autoplayer::LevelReached(2)).reached);
    // The quit must come with both money in the wallet and an unsold catch, or the comparison
    // after the restart would prove little.
    const auto hasSomethingToLose = [] { return Bones() > 0 && CapacityManager::IsFullCapacity(); };
    ASSERT_TRUE(Autoplayer(*game).Play(300, hasSomethingToLose).reached);
    Wait(3);

    const auto belongings = [] {
        return std::tuple(Bones(), Stats(), CapacityManager::CurrentCapacity(),
                          CapacityManager::GetCurrencyByType(CurrencyType::c_fishbone),
                          ExperienceManager::GetShowingLevel(), ExperienceManager::GetCurrentAndMaxExp());
    };
    const auto before = belongings();
    const Vec3 place = PlayerController::GetAgentPosition();
    Restart();
    EXPECT_EQ(belongings(), before);
    // Guards the equality above, which would also hold if no stat had changed since the start.
    EXPECT_NE(Stats(), firstStats);
    EXPECT_LT(FlatDistance(PlayerController::GetAgentPosition(), place), 0.5f);
    EXPECT_FALSE(OnScreen("Drag to swim"));

    const std::string history = dataFolder.Read("analytics.jsonl");
    std::size_t at = 0;
    for (const char* event :
         {"loading_ended", "tutorial_started", "tutorial_completed", "stomach_dumped", "upgrade_panel_opened",
          "upgrade_made", "quest_started", "quest_completed", "level_completed", "area_unlocked", "session_started"}) {
        // Each search begins where the last event was found, so the list must appear in this
        // order. The session_started at its end has to be one logged after area_unlocked; the one
        // from the first start cannot satisfy it.
        at = history.find(fmt::format(R"("event":"{}")", event), at);
        ASSERT_NE(at, std::string::npos) << event << " is missing, or out of order";
    }
    EXPECT_THAT(Analytics("tutorial_completed"), SizeIs(1));
    EXPECT_THAT(Analytics("level_completed"), SizeIs(1));
    EXPECT_THAT(Analytics("session_started"), SizeIs(2));
}

TEST_F(PlaythroughOfTheFirstMinutes, TheSameSeedDateAndTouchesGiveTheSameSave) {
    const auto saveOf = [this](std::uint64_t seed) {
        const TemporaryFolder folder;
        options.dataFolder = folder.Path();
        options.seed = seed;
        Start();
        Autoplayer(*game).Play(120);
        game->Quit();
        // The game must be gone before its files are read and before the temporary folder is
        // removed at the end of the lambda.
        game.reset();
        return folder.Read("storage.json") + folder.Read("engine-prefs.json") + folder.Read("analytics.jsonl");
    };
    const std::string save = saveOf(7);
    // Makes sure the run got as far as a purchase, so that the equality below does not compare two
    // runs in which nothing happened.
    EXPECT_THAT(save, HasSubstr("upgrade_made"));
    EXPECT_EQ(saveOf(7), save);
    EXPECT_NE(saveOf(8), save);
}

/// Past the tutorial, and swimming by the joystick.
class LifeInTheSea : public PlayerTest {
protected:
    // The save counts levels from zero: a shown level of 3 is written as 2. It must be in the
    // folder before Start, which loads it.
    void StartAtLevel(int shownLevel) {
        dataFolder.Write("storage.json", fmt::format(R"({{"Tutorial": {{"IsFinished": true, "IsEventSent": true}},
                                                        "Player": {{"Level": {{"level": {}}}}}}})",
                                                     shownLevel - 1));
        Start();
        EventManager::Enemy::OnEnemyDead.Add(&Player(), [this](EnemyType kind, bool) { eaten.push_back(kind); });
    }

    /// Swims to the ground, and there after the nearest of that kind, until the condition holds or time is up.
    bool Chase(EnemyType kind, Vec3 ground, double seconds, const std::function<bool()>& isOver) {
        Hands hands(*game);
        // The limit is in seconds of game time, and the condition is tested before each stroke, so
        // a condition that already holds costs no swimming.
        for (const double end = game->SecondsPlayed() + seconds; !isOver() && game->SecondsPlayed() < end;) {
            const Vec3 here = PlayerController::GetAgentPosition();
            Vec3 target = ground;
            // Starting at 12 leaves out prey farther off, and each nearer one lowers the bar: with
            // prey at 9, 5 and 7, the one at 5 becomes the target. The list is fetched anew for
            // each stroke, as prey may have been eaten since.
            for (float nearest = 12; const BaseEnemyController* prey : FindAllInScenes<BaseEnemyController>()) {
                if (prey->Type() != kind || FlatDistance(here, prey->Position()) >= nearest) continue;
                target = prey->Position();
                nearest = FlatDistance(here, target);
            }
            hands.SwimToward(target, 1.5f);
        }
        hands.LetGo();
        // Asks once more, so the condition must bear being called again after it has held.
        return isOver();
    }

    bool FillUp() { return Chase(EnemyType::Sardine, kSardines, 60, CapacityManager::IsFullCapacity); }

    std::vector<EnemyType> eaten;
};

TEST_F(LifeInTheSea, AFullStomachSaysSoAndTakesNoMoreUntilItIsSold) {
    StartAtLevel(1);
    ASSERT_TRUE(FillUp());
    EXPECT_TRUE(Chase(EnemyType::Sardine, kSardines, 10, [] { return OnScreen("STOMACH IS FULL!").has_value(); }));
    EXPECT_TRUE(OnScreen("FULL"));
    // Forgets the catches that filled the stomach, so that anything recorded from here on was
    // eaten while full.
    eaten.clear();
    EXPECT_FALSE(Chase(EnemyType::Sardine, kSardines, 8, [&] { return !eaten.empty(); }));
    EXPECT_EQ(CapacityManager::CurrentCapacity(), CapacityManager::MaxCapacity());

    const double worth = CapacityManager::GetCurrencyByType(CurrencyType::c_fishbone);
    // Naming another kind than sardines keeps the creature from turning after them on its way to
    // the base to sell.
    ASSERT_TRUE(Chase(EnemyType::Boss, kBase, 20, [] { return Bones() > 0; }));
    EXPECT_EQ(Bones(), worth);
    EXPECT_FALSE(OnScreen("FULL"));
    EXPECT_TRUE(Chase(EnemyType::Sardine, kSardines, 20, [&] { return !eaten.empty(); }));
}

TEST_F(LifeInTheSea, PreyOfTheNextLevelShowsALockUntilThatLevelIsReached) {
    StartAtLevel(1);
    // Room for 200 keeps the stomach from filling up, so the level is what stands between the
    // creature and the bass.
    SetStat(StatName::CargoCapacity, 200);
    const auto hasEatenBass = [&] { return std::ranges::count(eaten, EnemyType::Bass) > 0; };
    ASSERT_TRUE(Chase(EnemyType::Bass, kBassInTheMeadow, 60, [] { return OnScreen("LowLevel/Lock").has_value(); }));
    EXPECT_EQ(OnScreen("LowLevel/Label").value().text, "Lvl. 2");
    EXPECT_FALSE(Chase(EnemyType::Bass, kBassInTheMeadow, 15, hasEatenBass));

    // A whole level's worth of experience is enough to level up, however much was already
    // gathered.
    ExperienceManager::Gain(static_cast<float>(ExperienceManager::GetCurrentAndMaxExp().second), true);
    Press("Continue");
    // The condition never holds, so this simply swims toward the sardines for 4 seconds, and the
    // result is of no interest.
    Chase(EnemyType::Boss, kSardines, 4, [] { return false; });
    EXPECT_TRUE(Chase(EnemyType::Bass, kBassInTheMeadow, 40, hasEatenBass));
}

TEST_F(LifeInTheSea, ACarelessPlayerDiesAndComesBackWithTheWalletButNotTheCatch) {
    StartAtLevel(3);
    EconomyManager::SetCurrencyAmount(CurrencyType::c_fishbone, 5);
    ASSERT_TRUE(FillUp());
    // Read again after the respawn, so the test relies on the same Health staying in place; it is
    // not used after the Restart.
    const Health& health = *Parts().playerHealth;
    ASSERT_TRUE(Chase(EnemyType::Piranha, kPiranhas, 240, [&] { return health.IsDead(); }));

    Press("Respawn");
    Wait(1);
    EXPECT_EQ(health.CurrentHealth(), health.MaxHealth());
    EXPECT_LT(FlatDistance(PlayerController::GetAgentPosition(), kBase), 15);
    EXPECT_EQ(CapacityManager::CurrentCapacity(), 0);
    Restart();
    EXPECT_THAT(CapacityManager::Carriages(), IsEmpty());
    EXPECT_EQ(Bones(), 5);
    EXPECT_TRUE(FillUp());
}

TEST_F(LifeInTheSea, AMarketLevelBringsANewLookAndMoreIncomeForGood) {
    StartAtLevel(2);
    EconomyManager::SetCurrencyAmount(CurrencyType::c_fishbone, 2e4);
    EconomyManager::SetCurrencyAmount(CurrencyType::c_shell_blue, 3);
    // Lists which ornaments are switched on, in a fixed order, taken from the first part that has
    // any, so two looks can be compared directly.
    const auto look = [this] {
        std::vector<bool> ornaments;
        for (const TentacleGraphics* part : Player().GetTransform().Root().FindAllInChildren<TentacleGraphics>()) {
            for (const TentacleLevelGraphic& graphic : part->levelGraphics) {
                for (const Ref<Object>& ornament : graphic.tentacleLevelObj)
                    ornaments.push_back(ornament->ActiveSelf());
            }
            if (!ornaments.empty()) break;
        }
        return ornaments;
    };
    std::vector<bool> oldLook;
    double oldIncome = 0;
    // Besides answering, it notes the look and income each time the market level is still 0. When
    // the level rises, the last notes are those from just before it.
    const auto hasLevelledUp = [&] {
        if (BlackMarketManager::GetBlackMarketLevel() > 0) return true;
        oldLook = look();
        oldIncome = Stats()["Income"];
        return false;
    };
    Autoplayer player(*game);
    ASSERT_TRUE(player.Play(300, hasLevelledUp).reached) << player.LastDeed();
    Wait(3);
    const std::vector<bool> newLook = look();
    const double newIncome = Stats()["Income"];
    EXPECT_NE(newLook, oldLook);
    EXPECT_GT(newIncome, oldIncome);
    // All 3 shells went into the market level.
    EXPECT_EQ(EconomyManager::GetCurrencyAmount(CurrencyType::c_shell_blue), 0);

    Restart();
    EXPECT_EQ(look(), newLook);
    EXPECT_EQ(Stats()["Income"], newIncome);
}

}  // namespace
}  // namespace zarv
