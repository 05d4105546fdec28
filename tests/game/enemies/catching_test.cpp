/*
 * Lets tentacles, a hunter bot or plain damage empty an enemy's catch bar, then reads health,
 * labels, load, currencies and experience. StartAtLevel comes first because it loads the lagoon
 * and sets the stats that later numbers rest on. Tests then adjust a kind's config through Kind,
 * spawn a member, and step the game with Wait, Held or Gone until the outcome can be read. The
 * last test needs no game and queries a preview table directly.
 */
#include "engine/ui/world_label.h"
#include "game/app/events/enemy_events.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/enemies/core/enemy_power_preview.h"
#include "game/enemies/core/enemy_quest.h"
#include "game/enemies/core/enemy_ui_pool.h"
#include "game/enemies/enemy_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;

// Spawn adds these offsets to kLagoon. Tentacles reach the near one; at the far one a test empties
// the bar with a bot or TakeDamage.
constexpr Vec3 kInReach{0, 0, 2};
constexpr Vec3 kOutOfReach{0, 0, 20};

// Its speed is twice the CatchingSpeed of 16 that StartAtLevel sets, so its catches take half the
// configured duration.
struct Bot : Tracked, IHunterBot {
    float HunterSpeed() const override { return 32; }
};

// Amounts and reward keep their defaults, with which a paid quest yields one item. A test that
// needs others sets them before AddQuest.
std::shared_ptr<QuestDetails> Quest(QuestNameLibrary name, CurrencyType item) {
    auto quest = std::make_shared<QuestDetails>();
    quest->name = name;
    quest->need->type = item;
    return quest;
}

class Catching : public EnemyTest {
protected:
    static int Experience() { return ExperienceManager::GetCurrentAndMaxExp().first; }
    // Gives the tentacles up to three seconds to take hold; false means that the time ran out.
    bool Held(BaseEnemyController& enemy) {
        return game->RunUntil([&] { return enemy.IsTentacleCaught(); }, 3);
    }
    /// How its catch bar competes with the other labels on the screen.
    static LabelImportance Rank(BaseEnemyController& enemy) { return enemy.FindInChildren<WorldLabel>()->Importance(); }
};

TEST_F(Catching, AFishIsEatenPaysOnceAndComesBackWhole) {
    StartAtLevel(0);
    // Income multiplies the fishbones, 3 * 1.5 = 4.5, but leaves the pearl at 1. The experience
    // bonus makes 5 * 2 = 10.
    SetStat(StatName::Income, 1.5);
    SetStat(StatName::ExperienceBonus, 2);
    // In order: catch duration, drops, experience, capacity. At CatchingSpeed 16 the duration is
    // in plain seconds, so half a second of holding leaves about 50 percent.
    Kind(EnemyType::Sardine).specialConfigs = {1, {{CurrencyType::c_fishbone, 3}, {CurrencyType::c_pearl, 1}}, 5, 2};
    int deaths = 0;
    EventManager::Enemy::OnEnemyDead.Add(&Player(), [&] { ++deaths; });

    BaseEnemyController& fish = Spawn(EnemyType::Sardine, kInReach);
    fish.AddQuest(Quest(QuestNameLibrary::Abyss, CurrencyType::q_skull));
    ASSERT_TRUE(Held(fish));
    Wait(0.5);
    EXPECT_NEAR(HealthOf(fish), 50, 3);
    EXPECT_TRUE(Shows(fish, "Health") && Shows(fish, "Arm") && Shows(fish, "QuestHint"));
    EXPECT_EQ(Rank(fish), LabelImportance::Caught);
    ASSERT_TRUE(Gone(fish, 1.2));

    EXPECT_THAT(CapacityManager::Drops(),
                ElementsAre(CurrencyAmount{CurrencyType::c_fishbone, 4.5}, CurrencyAmount{CurrencyType::c_pearl, 1}));
    EXPECT_EQ(CapacityManager::CurrentCapacity(), 2);
    EXPECT_EQ(EconomyManager::GetCurrencyAmount(CurrencyType::q_skull), 1);
    EXPECT_EQ(Experience(), 10);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(area->membersRemoved, 1);

    Wait(0.1);
    // The pool holds one member, so this revives the same object and the fish reference serves for
    // both lives.
    Respawn();
    EXPECT_EQ(HealthOf(fish), 100);
    EXPECT_FALSE(Shows(fish, "Arm") || Shows(fish, "QuestHint"));
    ASSERT_TRUE(Gone(fish, 4));
    // The second meal adds another 2 to the load, while the skull count stays at 1: the quest
    // ended with the first life.
    EXPECT_EQ(CapacityManager::CurrentCapacity(), 4);
    EXPECT_EQ(EconomyManager::GetCurrencyAmount(CurrencyType::q_skull), 1);
}

TEST_F(Catching, PreyAboveThePlayersLevelSaysSoAndIsLetGo) {
    StartAtLevel(0);
    BaseEnemyController& carp = Spawn(EnemyType::Carp, kInReach);
    ASSERT_TRUE(Held(carp));
    // Taken while the carp is held, so that the tentacle can still be followed after it lets go.
    const Ref<TentacleController> tentacle = carp.GetLocalData().tentacle;
    Wait(0.5);
    EXPECT_TRUE(Shows(carp, "LowLevel"));
    EXPECT_FALSE(Shows(carp, "Health"));
    EXPECT_EQ(Rank(carp), LabelImportance::Reached) << "reached for, but not caught";
    Wait(0.8);
    EXPECT_FALSE(Shows(carp, "LowLevel"));
    EXPECT_EQ(tentacle->State(), TentacleState::Idle);
    EXPECT_EQ(HealthOf(carp), 100);

    // Emptied by damage with no room for it, it must not leave that tentacle eating.
    CapacityManager::AddDrop({}, CapacityManager::MaxCapacity() - carp.GetCapacity());
    // Damage empties the bar despite the player's low level. The filler left exactly the carp's
    // capacity free, so eating starts; the extra unit added during the meal then leaves too little
    // room.
    carp.TakeDamage(100);
    ASSERT_TRUE(game->RunUntil([&] { return tentacle->State() == TentacleState::Eat; }, 1));
    CapacityManager::AddDrop({}, 1);
    Wait(3);
    EXPECT_EQ(tentacle->State(), TentacleState::Idle);
}

TEST_F(Catching, AFishWithoutAnAreaIsEatenAndPaysLikeAnyOther) {
    StartAtLevel(0);
    auto& fish = Kind(EnemyType::Sardine)
                     .enemyTemplate.Instantiate(kLagoon + kInReach, kNoRotation)
                     .Require<BaseEnemyController>();
    // No pool or area is involved, so the test makes the two calls that Respawn otherwise makes,
    // in the same order and with a null spawner.
    fish.Spawned(nullptr);
    fish.StartActivity();
    ASSERT_TRUE(game->RunUntil([&] { return CapacityManager::CurrentCapacity() > 0; }, 5));
    EXPECT_EQ(CapacityManager::CurrentCapacity(), fish.GetCapacity());
    EXPECT_GT(CapacityManager::GetCurrencyByType(CurrencyType::c_fishbone), 0);
    Wait(2);
    EXPECT_EQ(Tentacle(0).State(), TentacleState::Idle);
}

TEST_F(Catching, AFishThatNoLongerFitsAtTheMouthSwimsOnAndHeals) {
    StartAtLevel(0);
    BaseEnemyController& fish = Spawn(EnemyType::Sardine, kInReach);
    // A change of parent marks the moment when the fish is taken out of its area to be eaten.
    // Filling the stomach earlier would test a different refusal.
    ASSERT_TRUE(game->RunUntil([&] { return fish.GetTransform().Parent() != &area->GetTransform(); }, 4));
    CapacityManager::AddDrop({}, CapacityManager::MaxCapacity());
    Wait(3);
    // Everything that eating changed has to be undone: parent, scale, activity, catchability,
    // agent and health.
    EXPECT_EQ(fish.GetTransform().Parent(), &area->GetTransform());
    EXPECT_EQ(fish.GetTransform().LocalScale(), Vec3(1));
    EXPECT_TRUE(fish.IsActive() && fish.IsCatchable() && fish.GetLocalData().agent->IsAgentValid());
    EXPECT_EQ(HealthOf(fish), 100);
    EXPECT_EQ(Experience(), 0);
}

TEST_F(Catching, DamageKillsWithoutACatcherAndAFullStomachGetsOnlyTheExperience) {
    StartAtLevel(0);
    CapacityManager::AddDrop({}, CapacityManager::MaxCapacity());
    BaseEnemyController& fish = Spawn(EnemyType::Sardine, kOutOfReach);
    // Damage is counted in the units of caughtDuration, so half of it takes half the bar. The bar
    // hides again within four seconds, but the health does not grow back.
    fish.TakeDamage(fish.GetConfig().specialConfigs.caughtDuration / 2);
    Wait(1);
    EXPECT_TRUE(Shows(fish, "Health"));
    Wait(3);
    EXPECT_FALSE(Shows(fish, "Health"));
    EXPECT_NEAR(HealthOf(fish), 50, 0.1);

    fish.TakeDamage(100);
    ASSERT_TRUE(Gone(fish, 0.5));
    EXPECT_EQ(CapacityManager::GetCurrencyByType(CurrencyType::c_fishbone), 0);
    EXPECT_GT(Experience(), 0);
}

TEST_F(Catching, ABotsCatchIgnoresLevelAndTentaclesAndKeepsItsBarAfterEarlierDamage) {
    StartAtLevel(0);
    // Of 11 units the damage takes 1. The bot drains the other 10 at 32 against the base of 16,
    // which is 10 * 16 / 32 = 5 seconds: the bar still shows at 4.8 and the carp is gone by 5.2.
    Kind(EnemyType::Carp).specialConfigs.caughtDuration = 11;
    BaseEnemyController& carp = Spawn(EnemyType::Carp, kOutOfReach);
    carp.TakeDamage(1);
    Wait(1);

    Bot bot;
    carp.ActiveWithoutTentacle(bot);
    carp.Active(Tentacle(0));
    EXPECT_FALSE(carp.IsTentacleCaught());
    // Long enough for the hiding due after the earlier damage to have come up during the catch.
    Wait(4.8);
    EXPECT_TRUE(Shows(carp, "Health"));
    ASSERT_TRUE(Gone(carp, 0.4));
    // A bot's catch adds nothing to the player's stomach; the drops stay in the carriage.
    EXPECT_EQ(CapacityManager::CurrentCapacity(), 0);
    EXPECT_FALSE(carp.GetCarriage().currencyDrops.empty());
}

TEST_F(Catching, ABarRunsDownWhateverTheOtherBarsDo) {
    StartAtLevel(0);
    Kind(EnemyType::Carp).specialConfigs.caughtDuration = 2;
    Bot bot;
    // Made without Spawn, so area remains the one of the carp being eaten.
    auto& other = Kind(EnemyType::Carp)
                      .enemyTemplate.Instantiate(kLagoon + kOutOfReach + Vec3(3, 0, 0), kNoRotation)
                      .Require<BaseEnemyController>();
    BaseEnemyController& eaten = Spawn(EnemyType::Carp, kOutOfReach);
    other.ActiveWithoutTentacle(bot);
    eaten.ActiveWithoutTentacle(bot);
    // The comparison is strict, so a stalled bar fails. A full catch lasts 2 * 16 / 32 = 1 second,
    // which leaves room for three samples of 0.1.
    const auto runsDown = [&] {
        const float before = HealthOf(eaten);
        Wait(0.1);
        return HealthOf(eaten) < before;
    };
    ASSERT_TRUE(runsDown());
    // The other is let go twice over, and then leaves the world.
    other.InactiveWithoutTentacle();
    // A repeated release must not count against the carp that is still being eaten.
    other.InactiveWithoutTentacle();
    EXPECT_TRUE(runsDown());
    Destroy(other.GetObject());
    EXPECT_TRUE(runsDown());
    EXPECT_TRUE(Gone(eaten, 3));
}

TEST_F(Catching, DamageOfAnEarlierLifeNeitherDrainsNorHidesTheBarOfTheNext) {
    StartAtLevel(0);
    Kind(EnemyType::Carp).specialConfigs.caughtDuration = 10;
    BaseEnemyController& carp = Spawn(EnemyType::Carp, kOutOfReach);
    carp.TakeDamage(5);
    Wait(0.1);
    EnemyUI& bar = *carp.GetLocalData().ui;
    // Starts the bar's next life a moment after the damage, while the old drain and the old hiding
    // are still pending. Four seconds then give both the time to show up.
    bar.PoolReset();
    bar.SpawnAndInit();
    Wait(4);
    EXPECT_EQ(HealthOf(carp), 100);
    EXPECT_TRUE(carp.FindInChildren<EnemyUIPool>());
}

TEST_F(Catching, DurationFollowsTheKindsStat) {
    StartAtLevel(0);
    EnemyConfigs& kind = Kind(EnemyType::Sardine);
    kind.specialConfigs.caughtDuration = 2;
    const EnemyUI& bar = *Spawn(EnemyType::Sardine, kOutOfReach).GetLocalData().ui;
    // With a configured duration of 2, Standard gives 2 * 16 / 8 = 4, and at 400 the raw 0.08 is
    // raised to 0.1. Drone and ghost divide by their own stat: 2 / 4 = 0.5 and 2 / 0.5 = 4.
    // Brumaloth ignores CatchingSpeed and stays at 2.
    const std::tuple<EnemyCatchingType, StatName, double, float> cases[] = {
        {EnemyCatchingType::Standard, StatName::CatchingSpeed, 8, 4},
        {EnemyCatchingType::Standard, StatName::CatchingSpeed, 400, 0.1f},
        {EnemyCatchingType::DroneCatchingSpeed, StatName::DroneCatchingSpeed, 4, 0.5f},
        {EnemyCatchingType::GhostCatchingSpeed, StatName::GhostCatchingSpeed, 0.5, 4},
        {EnemyCatchingType::Brumaloth, StatName::CatchingSpeed, 50, 2}};
    for (const auto& [type, stat, value, seconds] : cases) {
        kind.enemyCatchingType = type;
        SetStat(stat, value);
        EXPECT_NEAR(bar.GetCalculatingCatchDuration(true), seconds, 1e-4) << EnumName(type);
    }
}

TEST_F(Catching, QuestsDecideItemsAndUnlockJunkAndSurplusRowsAreLeftOut) {
    StartAtLevel(0);
    // Rules out the level as the reason why the anchor is left alone: without a quest it is not
    // caught even within reach.
    Kind(EnemyType::Anchor).enemyLevel = 0;
    BaseEnemyController& anchor = Spawn(EnemyType::Anchor, kInReach);
    Wait(1);
    EXPECT_FALSE(anchor.IsTentacleCaught());

    const auto supply = Quest(QuestNameLibrary::FakeForConverter, CurrencyType::q_coral);
    // The drop is need times reward, 3 * 2 = 6 corals.
    supply->need->amount = 3;
    supply->reward.amount = 2;
    anchor.AddQuest(supply);
    const EnemyQuest& carried = *anchor.GetLocalData().quest;
    EXPECT_THAT(carried.GetQuestDrops(), ElementsAre(CurrencyAmount{CurrencyType::q_coral, 6}));
    EXPECT_FALSE(Shows(anchor, "QuestHint"));
    anchor.DisableDrops();
    EXPECT_TRUE(carried.GetQuestDrops().empty());
    anchor.EnableDrops();
    // Taken off before the anchor is eaten, so that just the four anchor quests below decide what
    // it pays: one item each.
    anchor.RemoveQuest(supply);

    for (int quest = 0; quest < 4; ++quest)
        anchor.AddQuest(Quest(QuestNameLibrary::StrayAnchors, CurrencyType::q_anchor));
    ASSERT_TRUE(Gone(anchor, anchor.GetConfig().specialConfigs.caughtDuration + 2));
    EXPECT_EQ(EconomyManager::GetCurrencyAmount(CurrencyType::q_anchor), 4);
    EXPECT_GT(CapacityManager::GetCurrencyByType(CurrencyType::c_fishbone), 0);
}

TEST_F(Catching, AFrozenEnemyCanBeDestroyedWhileItWaitsForGround) {
    StartAtLevel(0);
    BaseEnemyController& bass = Spawn(EnemyType::Bass, kOutOfReach);
    Wait(0.5);
    bass.StopActivity();
    RPool::DespawnAll(area->pool);
    Wait(0.5);
    // Destroys the pooled bass after its despawn. The waits on both sides let leftover work run,
    // and work that touched the missing object would show up as a logged error.
    RPool::ClearPool(area->pool);
    Wait(0.5);
    EXPECT_TRUE(log.TakeErrors().empty());
}

TEST(PowerPreview, PicksTheLastRowBelowTheDurationButNeverTheTopOneForTheReckless) {
    // A row counts when its threshold is strictly below the duration, so 5 still gives "tough" and
    // 6 gives "deadly". At 0 no threshold is below, and the first row serves.
    EnemyPowerPreviewData data{{{0, "easy"}, {2, "tough"}, {5, "deadly"}}};
    EXPECT_EQ(data.RowFor(0, EnemyReactionType::Run)->displayText, "easy");
    EXPECT_EQ(data.RowFor(5, EnemyReactionType::Run)->displayText, "tough");
    EXPECT_EQ(data.RowFor(6, EnemyReactionType::Run)->displayText, "deadly");
    EXPECT_EQ(data.RowFor(6, EnemyReactionType::Reckless)->displayText, "tough");
    // A lone row is also the top one, yet the reckless still get it; an empty table gives null.
    data.powerPreviewDataList.resize(1);
    EXPECT_EQ(data.RowFor(6, EnemyReactionType::Reckless)->displayText, "easy");
    data.powerPreviewDataList.clear();
    EXPECT_EQ(data.RowFor(6, EnemyReactionType::Reckless), nullptr);
}

}  // namespace
}  // namespace zarv
