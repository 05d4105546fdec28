/*
 * Plays the boss fight from entering the arena to the boss's defeat. EnterArena() moves the player
 * close to the arena and waits for its boss to appear, and the tests then wear it down by touch
 * through Pursue() or by direct damage. They check the zone, the health bar, the minions, the
 * reward and the analytics that follow.
 */
#include "game/app/events/boss_hunt_events.h"
#include "game/app/zones/zone_manager.h"
#include "game/enemies/bosses/boss_controller.h"
#include "game/enemies/bosses/boss_zone_keeper.h"
#include "game/enemies/enemy_test.h"
#include "game/player/controller/player_event_bus.h"

namespace zarv {
namespace {

class BossFight : public EnemyTest {
protected:
    BossController& EnterArena() {
        const Object& arena = FindInScenes<BossZoneKeeper>()->GetObject();
        PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(arena.GetTransform().Position() - kForward * 12.f);
        // Looks only below the arena object, so a boss elsewhere in the scene is never mistaken
        // for this one.
        EXPECT_TRUE(game->RunUntil([&] { return arena.FindInChildren<BossController>() != nullptr; }, 10));
        return arena.FindInChildren<BossController>()->Require<BossController>();
    }

    /// Swims after it for half a second.
    void Pursue(const BossController& boss) {
        // The heading is taken once per call, so callers repeat it in short steps to keep up with
        // a moving boss.
        const Vec3 way = Normalized(Flat(boss.Position() - PlayerController::GetPlayerPosition()));
        Push({way.x, way.z});
        Wait(0.5);
        LetGo();
    }

    static ZoneTypes Zone() { return FindInScenes<ZoneManager>()->CurrentZone(); }
    static int Minions() {
        return std::ranges::count(FindAllInScenes<EnemyController>(), EnemyType::CrabBossChild, &EnemyController::Type);
    }
};

TEST_F(BossFight, ItIsBeatenByTouchAndItsZoneEnds) {
    StartAtLevel(6);
    SetStat(StatName::CatchingSpeed, 55);
    SetStat(StatName::CatchingRadius, 5.5);
    SetStat(StatName::CatchingTentacles, 4);
    SetStat(StatName::MoveSpeed, 8);
    SetStat(StatName::HP, 320);
    // Set before the boss appears, because its carried drops are already scaled: 50 here makes
    // each worth 1.5 times the configured value.
    SetStat(StatName::Income, 50);
    Parts().playerHealth->FullHealth();
    int hunts = 0;
    EventManager::BossHunt::OnHuntCompleted.Add(&Player(), [&] { ++hunts; });

    BossController& boss = EnterArena();
    Wait(1);
    EXPECT_EQ(Zone(), ZoneTypes::Boss);
    EXPECT_TRUE(OnScreen("Old Gloomjaw"));
    EXPECT_EQ(boss.GetCarriage().currencyDrops[0].currencyValue,
              boss.GetConfig().specialConfigs.dropList[0].currencyValue * 1.5);

    // The fight may take up to 60 seconds and must take more than 20, so a boss that falls too
    // easily fails as well. A beaten boss is deactivated, not destroyed, so its reference can
    // still be read.
    const double start = game->SecondsPlayed();
    while (boss.GetObject().ActiveSelf() && game->SecondsPlayed() - start < 60) Pursue(boss);
    ASSERT_FALSE(boss.GetObject().ActiveSelf()) << HealthOf(boss);
    EXPECT_GT(game->SecondsPlayed() - start, 20);
    EXPECT_FALSE(hits.empty());
    EXPECT_GT(CapacityManager::GetCurrencyByType(CurrencyType::c_pearl), 0);
    EXPECT_EQ(hunts, 1);
    EXPECT_FALSE(Analytics("boss_engaged").empty());
    // The kill has to be reported exactly once, while engaging may be reported more often.
    EXPECT_THAT(Analytics("boss_killed"), testing::ElementsAre(testing::HasSubstr("tentarch")));
    Wait(0.5);
    EXPECT_EQ(Zone(), ZoneTypes::Default);
    EXPECT_FALSE(OnScreen("Old Gloomjaw"));
}

TEST_F(BossFight, EachThresholdCallsOneWaveAndTheBarFollows) {
    StartAtLevel(0);
    SetStat(StatName::HP, 5000);
    Parts().playerHealth->FullHealth();
    // Keeps the boss from being worn down by touch, so that only the blows below change its
    // health.
    auto& boss = Uncatchable(EnterArena());
    const float whole = boss.GetConfig().specialConfigs.caughtDuration;
    // Each share comes off the full health: 1 - 0.2449 leaves 75.51 percent, then 70.51, 20.51 and
    // 10.51. The second blow calls the first three minions, the third crosses two thresholds at
    // once and brings six more, and the last crosses none.
    const std::tuple<float, std::string, int> blows[] = {
        {0.2449f, "%75.5", 0}, {0.05f, "%70.5", 3}, {0.5f, "%20.5", 9}, {0.1f, "%10.5", 9}};
    for (const auto& [share, label, minions] : blows) {
        boss.TakeDamage(whole * share);
        // Gives a called wave time to arrive, and shows that no further one follows.
        Wait(6);
        EXPECT_TRUE(OnScreen(label)) << label;
        EXPECT_EQ(Minions(), minions) << label;
    }
}

TEST_F(BossFight, OnlyTheBarOfTheBossWhoseZoneThePlayerIsInShows) {
    StartAtLevel(6);
    // A boss out in the open, in no boss zone, who hears the same zone begin.
    Spawn(EnemyType::Brumaloth_1, kForward * -10.f);
    Wait(0.5);
    EnterArena();
    Wait(1);
    // Without the zone having begun, the missing second bar would prove nothing.
    ASSERT_EQ(Zone(), ZoneTypes::Boss);
    EXPECT_TRUE(OnScreen("Old Gloomjaw"));
    EXPECT_FALSE(OnScreen("Brumaloth the Smoulderer"));
}

}  // namespace
}  // namespace zarv
