/*
 * Plays enemy movement and attacks in a running game and checks what the player would notice.
 * Tests spawn an enemy near the player, move the player through the position event, and let time
 * pass with Wait() or RunUntil(), which stops early once its condition holds. Attacks repeats its
 * tests for five kinds of enemy, and hits collects the blows that land. BehaviourApart separates a
 * behaviour from its enemy to see what happens when the enemy goes first.
 */
#include <ranges>

#include "game/enemies/behaviours/enemy_behaviour.h"
#include "game/enemies/behaviours/enemy_escapes.h"
#include "game/enemies/behaviours/enemy_patrols.h"
#include "game/enemies/bosses/enemy_spawner_collection.h"
#include "game/enemies/enemy_test.h"
#include "game/player/controller/player_event_bus.h"

namespace zarv {
namespace {

using Behaviours = EnemyTest;

TEST_F(Behaviours, AShyFishFleesThePlayerAndThenGoesHome) {
    StartAtLevel(0);
    BaseEnemyController& fish = Uncatchable(Spawn(EnemyType::FlyFish, {0, 0, 2}));
    EXPECT_TRUE(game->RunUntil([&] { return fish.Position().z > 4.5f; }, 4));
    EXPECT_TRUE(area->hasMemberOutside);
    // With the player far away nothing frightens the fish any more, so it has to swim back to its
    // area.
    PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(kLagoon + Vec3(0, 0, -20));
    EXPECT_TRUE(game->RunUntil([&] { return fish.Position().z < 2.5f; }, 15));
}

TEST_F(Behaviours, ARunnerBoltsForASecondAfterItIsLetGo) {
    StartAtLevel(0);
    BaseEnemyController& bass = Spawn(EnemyType::Bass, {0, 0, 12});
    Wait(1);
    const float cruising = bass.GetSpeed();
    // Letting the fish go starts the bolt. The check at 0.9 seconds falls just inside the second
    // it lasts, and the one 2 seconds later is well after it.
    bass.Inactive();
    Wait(0.9);
    EXPECT_GT(bass.GetSpeed(), cruising + 2);
    EXPECT_GT(bass.Position().z, 14);
    Wait(2);
    EXPECT_LT(bass.GetSpeed(), 2);
    // Every release counts, not only the first of the enemy's life.
    bass.Inactive();
    Wait(0.5);
    EXPECT_GT(bass.GetSpeed(), cruising + 2);
    Wait(2);
    EXPECT_LT(bass.GetSpeed(), 2);
}

TEST_F(Behaviours, APatrolEasesItsSpeedWithinItsRange) {
    StartAtLevel(0);
    const BaseEnemyController& bass = Spawn(EnemyType::Bass, {0, 0, 20});
    // Past the release window of the first second and the easing up from a standstill.
    Wait(3);
    std::vector<float> speeds;
    // The condition never holds on purpose: RunUntil() serves to sample the speed for 3 seconds,
    // and returning false confirms that the full time ran.
    EXPECT_FALSE(game->RunUntil(
        [&] {
            speeds.push_back(bass.GetSpeed());
            return false;
        },
        3));
    ASSERT_FALSE(speeds.empty());
    const auto [slowest, fastest] = std::ranges::minmax(speeds);
    // A runner cruises between 0.9 and 1.8, drawing a new target every second.
    EXPECT_GE(slowest, 0.85f);
    EXPECT_LE(fastest, 1.8f);
    // Without some spread, a constant speed inside the range would pass as well.
    EXPECT_GT(fastest - slowest, 0.05f);
}

struct Attack {
    EnemyType kind;
    /// The part that shows before the blow.
    std::string warning;
};

class Attacks : public EnemyTest, public testing::WithParamInterface<Attack> {
protected:
    static constexpr Vec3 kInRange{0, 0, 5};

    /// Bombs land anywhere near the player, who here walks into each.
    bool GetsHit(double withinSeconds) {
        return game->RunUntil(
            [&] {
                // A circle without a parent lies loose in the scene and marks where a bomb will
                // land; one still attached to an enemy is left alone. Flat() keeps the player from
                // being moved up or down with it.
                if (const Object* circle = FindObjectNamed("Circle"); circle && !circle->GetTransform().Parent()) {
                    PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(Flat(circle->GetTransform().Position()));
                }
                // Any recorded hit counts, even one from before the call, so hits should be empty
                // when a new blow is to be proved.
                return !hits.empty();
            },
            withinSeconds);
    }
    bool Warns() {
        return game->RunUntil([&] { return FindObjectNamed(GetParam().warning) != nullptr; }, 6);
    }
};

TEST_P(Attacks, WarnsAndThenHurtsThePlayerOnce) {
    StartAtLevel(0);
    Uncatchable(Spawn(GetParam().kind, kInRange));
    ASSERT_TRUE(Warns());
    EXPECT_TRUE(hits.empty());
    ASSERT_TRUE(GetsHit(6));
    // Leaves time for a second blow from the same attack, which the exact count below would
    // reveal.
    Wait(1.5);
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].first, GetParam().kind);
    EXPECT_NEAR(Parts().playerHealth->CurrentHealth(), Parts().playerHealth->MaxHealth() - hits[0].second, 0.01);
    EXPECT_GT(hits[0].second, 0);
}

TEST_P(Attacks, InItsOwnAreaOfTheCoralSeaItHurtsAPlayerWhoLingers) {
    StartAtLevel(0);
    // Raises the maximum and then fills it, so that the player outlasts up to a minute among
    // enemies of the area.
    SetStat(StatName::HP, 5000);
    Parts().playerHealth->FullHealth();
    const SpawnerSystem* home = EnemySpawnerCollection::GetSpawnerSystemByEnemyName(GetParam().kind);
    ASSERT_TRUE(home);
    PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(home->GetTransform().Position());
    // Other kinds may strike first, so only a hit by the kind under test ends the wait.
    const auto wasHitByIt = [&] { return std::ranges::count(hits | std::views::keys, GetParam().kind) > 0; };
    EXPECT_TRUE(game->RunUntil(wasHitByIt, 60));
}

TEST_P(Attacks, OneCutShortByThePoolAttacksAgainInItsNextLife) {
    StartAtLevel(0);
    BaseEnemyController& enemy = Uncatchable(Spawn(GetParam().kind, kInRange));
    const bool isBomber = GetParam().kind == EnemyType::DiverFly;
    // The bomber is not asked for a warning; the others are interrupted only once theirs has
    // appeared.
    ASSERT_TRUE(isBomber || Warns());
    Wait(0.4);
    RPool::DespawnAll(area->pool);
    Wait(0.1);
    Respawn();
    // The reference taken before the despawn is read again here, so this relies on the pool
    // handing back the same object. Its warning must not still show from the life that was cut
    // short, except "Menace", which is not checked.
    if (GetParam().warning != "Menace") EXPECT_FALSE(Shows(enemy, GetParam().warning));
    EXPECT_TRUE(GetsHit(8));
}

TEST_P(Attacks, OneWithoutASpawnerStillHurts) {
    StartAtLevel(0);
    // Instantiated straight from the template, so the enemy has neither spawner nor pool behind
    // it.
    Uncatchable(Kind(GetParam().kind)
                    .enemyTemplate.Instantiate(kLagoon + kInRange, kNoRotation)
                    .Require<BaseEnemyController>());
    EXPECT_TRUE(GetsHit(8));
    Wait(3);
}

TEST_P(Attacks, OneDestroyedInMidAttackLeavesNothingBehind) {
    StartAtLevel(0);
    // The moments are spread out to cut the attack off at different stages, from before the
    // warning to after the blow.
    for (const double seconds : {0.5, 1.2, 2.5, 3.9, 4.6}) {
        Uncatchable(Spawn(GetParam().kind, kInRange));
        Wait(seconds);
        // Clearing the pool destroys the enemy, where DespawnAll() would only put it back. The
        // wait then gives loose parts time to finish, after which none may be left.
        RPool::ClearPool(area->pool);
        Wait(3);
        for (const char* part : {"Circle", "Bomb", "Blast", "Projectile", "Impact", "DangerSign"}) {
            EXPECT_FALSE(FindObjectNamed(part)) << part << " after " << seconds;
        }
        // Blows from one round must not add up and kill the player in a later one.
        Parts().playerHealth->FullHealth();
    }
}

// Five kinds go through each of the five tests above, named after the kind.
INSTANTIATE_TEST_SUITE_P(, Attacks,
                         testing::Values(Attack{EnemyType::Piranha, "Menace"}, Attack{EnemyType::Puffer, "Circle"},
                                         Attack{EnemyType::SwordFish, "Lane"}, Attack{EnemyType::DiverFly, "Circle"},
                                         Attack{EnemyType::Lion, "Line"}),
                         [](const auto& test) { return EnumName(test.param.kind); });

TEST_F(Behaviours, APlayerWhoHeedsTheWarningIsNotHurt) {
    StartAtLevel(0);
    for (const Attack& attack :
         {Attack{EnemyType::SwordFish, "Lane"}, Attack{EnemyType::Lion, "Line"}, Attack{EnemyType::Puffer, "Circle"}}) {
        PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(kLagoon);
        BaseEnemyController& enemy = Uncatchable(Spawn(attack.kind, {-5, 0, 0}));
        ASSERT_TRUE(game->RunUntil([&] { return Shows(enemy, attack.warning); }, 6));
        // The enemy is off to the side, at x = -5, so swimming forward leaves a lane or line aimed
        // across. The puffer's circle also needs a move away from it, hence the sideways part.
        Push({attack.kind == EnemyType::Puffer ? 0.7f : 0, 1});
        Wait(3.5);
        LetGo();
        EXPECT_TRUE(hits.empty()) << EnumName(attack.kind);
        // Only the puffer is used up by its attack. The count runs on through the loop, so the
        // puffer has to stay last.
        EXPECT_EQ(area->membersRemoved, attack.kind == EnemyType::Puffer ? 1 : 0);
        RPool::ClearPool(area->pool);
    }
    // A puffer that used itself up must not count as a catch.
    EXPECT_EQ(CapacityManager::CurrentCapacity(), 0);
}

TEST_F(Behaviours, AChargeEndsPastThePlayerButNeverOffTheGround) {
    StartAtLevel(0);
    BaseEnemyController& fish = Uncatchable(Spawn(EnemyType::SwordFish, {0, 0, 5}));
    // It starts at 5 with the player at 0 and ends at -4, which is 4 past the player.
    ASSERT_TRUE(game->RunUntil([&] { return fish.Position().z < -3.99f; }, 4));
    EXPECT_NEAR(fish.Position().z, -4, 0.1);
    RPool::ClearPool(area->pool);

    PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(kLagoon + Vec3(0, 0, 39));
    Wait(2);
    BaseEnemyController& cornering = Uncatchable(Spawn(EnemyType::SwordFish, {0, 0, 34}));
    Wait(2.9);
    // Four past a player at 39 would be 43, but the ground ends sooner: the charge has to stop
    // near 39.5 with its agent still valid.
    EXPECT_NEAR(cornering.Position().z, 39.5, 0.6);
    EXPECT_TRUE(cornering.GetLocalData().agent->IsAgentValid());
}

TEST_F(Behaviours, EscapesWithoutASpawnerStillRunAndComeToRest) {
    StartAtLevel(0);
    for (const EnemyType type : {EnemyType::FlyFish, EnemyType::Bass}) {
        SCOPED_TRACE(EnumName(type));
        auto& fish =
            Kind(type).enemyTemplate.Instantiate(kLagoon + Vec3(0, 0, 2), kNoRotation).Require<BaseEnemyController>();
        Uncatchable(fish);
        // The bass bolts only after being let go, while the flying fish flees the player by
        // itself.
        if (type == EnemyType::Bass) fish.Inactive();
        EXPECT_TRUE(game->RunUntil([&] { return fish.Position().z > 4.5f; }, 4));
        Wait(3);
        Destroy(fish.GetObject());
    }
}

/// A behaviour run from a rig apart from its enemy, which may go first; the enemy's other behaviour is left out.
class BehaviourApart : public EnemyTest, public testing::WithParamInterface<bool> {
protected:
    static void LeaveOut(Object& habits) {
        // True keeps the escape and false keeps the patrol, matching the names given to the test
        // cases.
        if (GetParam()) {
            Destroy(habits.Require<EnemyPatrol>());
        } else {
            Destroy(habits.Require<EnemyRunEscape>());
        }
    }
};

TEST_P(BehaviourApart, NeverReadsAnEnemyThatIsGone) {
    StartAtLevel(0);
    // A wide area, so that the patrol is mostly under way on a leg, stepping, and not choosing the next.
    BaseEnemyController& bass = Spawn(EnemyType::Bass, {0, 0, 12}, 6);
    // Its habits move to a rig of their own before either tree is built: the enemy's parts are then neither on their
    // object nor above it.
    Object& habits = bass.GetTransform().FindDescendant("Habits")->GetObject();
    Object& rig = Object::Create("Rig");
    habits.GetTransform().SetParent(&rig.GetTransform());
    LeaveOut(habits);
    // Lets the removal take effect before the behaviour is added and builds its tree from what is
    // left.
    Wait(0.1);
    rig.Add<EnemyBehaviour>();
    Wait(0.5);
    // Being moved to another rig must cause no error in itself while the enemy is still alive.
    ASSERT_TRUE(log.TakeErrors().empty());

    Destroy(bass.GetObject());
    Wait(0.5);
    // Exactly one error in half a second: the behaviour stops at the first use of the lost enemy
    // instead of failing again on every step.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("used after its target was destroyed")));
}

INSTANTIATE_TEST_SUITE_P(, BehaviourApart, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Escape" : "Patrol"; });

}  // namespace
}  // namespace zarv
