/*
 * Checks the crab claws from being switched on to the damage they deal. Most tests start the game
 * in the lagoon, raise the market level, announce a change of looks so that the claws run, and put
 * targets in front of them that note their hits. Others call one piece directly, such as the
 * cooldown, a single strike, the detector's rule or the damage tables. Stats, upgrade details and
 * damage tables are set through shared static managers, so the order of these calls decides what
 * the claws see.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/ui/button.h"
#include "game/app/events/player_events.h"
#include "game/economy/market/b_market_bus_system.h"
#include "game/economy/market/black_market_manager.h"
#include "game/player/claws/crab_claws_attack_cooldown.h"
#include "game/player/claws/crab_claws_controller.h"
#include "game/player/claws/crab_claws_displays.h"
#include "game/player/claws/crab_claws_enemy_detector.h"
#include "game/player/claws/crab_claws_skill.h"
#include "game/player/claws/crab_claws_state_handler.h"
#include "game/player/claws/enemy_damages.h"
#include "support/player_test.h"

namespace zarv {
namespace {

constexpr ClawsTargetKind kDeepPrey{.type = EnemyType::LanternFish, .area = EnemyArea::DeepSea};

/// An enemy that notes each hit of the claws, with the time it came.
class ClawTarget : public Component, public IClawsTarget {
public:
    bool IsActive() const override { return alive; }
    std::optional<ClawsTargetKind> ClawsKind() const override { return kind; }
    // The call names the base class because an unqualified one would find this override again and
    // never return.
    Transform& GetTransform() const override { return Component::GetTransform(); }
    void TakeDamage(double damage) override { hits.emplace_back(Time::Now(), damage); }

    bool alive = true;
    // Empty stands for an enemy that does not tell its kind, which the detector must refuse.
    std::optional<ClawsTargetKind> kind = kDeepPrey;
    std::vector<std::pair<double, double>> hits;
};

// Counts its breaks and is no claws target, so a strike can reach it only as a quest item.
class BreakablePart : public Component, public IBreakableQuestItem {
public:
    void Break() override { ++breaks; }

    int breaks = 0;
};

class ClawsTest : public PlayerTest {
protected:
    /// Starts with that remote text for the claws' record; the shipped one when empty.
    void StartWithClaws(std::string_view record = {}) {
        if (!record.empty()) {
            // The doubled braces come out as single ones; the record fills the one open pair and
            // must be JSON of its own. The option has to be set before the start below.
            dataFolder.Write("remote.json", fmt::format(R"({{"level2_divozi_cinematic_sequence_activation": false,
                                                          "crabclaws": {}}})",
                                                        record));
            options.remoteConfig = dataFolder.Path() / "remote.json";
        }
        StartInLagoon();
    }

    void SetMarketLevel(int level) {
        const auto marker = BlackMarketUpgradeType::Aquaman;
        // The market level is kept in the details of this one upgrade, and the fields not named
        // here take their defaults.
        BlackMarketManager::SetUpgradeDetails(marker, {.type = marker, .marketLevel = level});
    }
    /// As the market's level-up would leave the claws' stats.
    void OpenTheMarketsThirdLevel() {
        SetStat(StatName::CrabClawsCooldown, 5);
        SetStat(StatName::CrabClawsDamage, 25);
        // Levels count from 0, so 2 is the third. It must be set before the event below, since the
        // claws look at the level only when the looks change.
        SetMarketLevel(2);
        EventManager::Player::OnPlayerGraphicsUpdated.Invoke();
        Wait(0.1);
    }

    CrabClawsController& Claws() const { return Part("Claws").Require<CrabClawsController>(); }
    CrabClawsAttackCooldown& Cooldown() const { return Part("Claws").Require<CrabClawsAttackCooldown>(); }
    CrabClawsStateHandler& States() const { return Part("Claws").Require<CrabClawsStateHandler>(); }
    BoxCollider& Box(std::string_view name) const { return Part(name).Require<BoxCollider>(); }

    /// A point that far in front of the claws, and that far to their right.
    Vec3 Ahead(float distance, float right = 0) const {
        const Transform& claws = Claws().GetTransform();
        const Vec3 forward = Normalized(Flat(claws.Forward()));
        // The cross product points left for these axes, hence the minus: facing +z, a right of 0.6
        // gives an x of +0.6.
        return Flat(claws.Position()) + forward * distance + glm::cross(forward, kUp) * -right;
    }

    // The trigger collider and the enemy layer are what the claws' searches find. The scene owns
    // the object, so the reference is good only until that object is destroyed.
    ClawTarget& Target(Vec3 at, std::optional<ClawsTargetKind> kind = kDeepPrey) {
        Object& object = Object::Create("Target");
        object.GetTransform().SetPosition(at);
        object.SetLayer(LayerNamed("Enemy"));
        object.Add<SphereCollider>([](SphereCollider& sphere) {
            sphere.SetRadius(0.3f);
            sphere.SetIsTrigger(true);
        });
        ClawTarget& target = object.Add<ClawTarget>();
        target.kind = kind;
        return target;
    }

    /// The claws never start, and their tab in the market is locked.
    void ExpectOffWith(std::string_view record) {
        StartWithClaws(record);
        // Everything else that the claws wait for is granted, so that the record alone can be what
        // keeps them off.
        OpenTheMarketsThirdLevel();
        EXPECT_FALSE(Claws().OnRunning());
        Parts().playerGraphic->ChangeSkinToLevel(2);
        EXPECT_FALSE(Part("ClawsModel").ActiveSelf());
        // The same distance at which running claws strike in the other tests.
        ClawTarget& target = Target(Ahead(2));
        Wait(2);
        EXPECT_THAT(target.hits, testing::IsEmpty());

        const auto* tab = FindInScenes<CrabClawsBuildingTabActivator>(Search::IncludeInactive);
        ASSERT_NE(tab, nullptr);
        EXPECT_FALSE(tab->GetObject().Require<Button>().Interactable());
        EXPECT_TRUE(tab->GetTransform().FindDescendant("Lock")->GetObject().ActiveSelf());
    }

    void FillTheStomach() {
        SetStat(StatName::CargoCapacity, 2);
        CapacityManager::AddDrop({{CurrencyType::c_fishbone, 1}}, 2);
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(CapacityManager::IsFullCapacity());
    }
};

TEST_F(ClawsTest, StrikeDeepSeaPreyOnTheirCooldownAndNeverCoralSeaPrey) {
    StartWithClaws();
    OpenTheMarketsThirdLevel();
    ASSERT_TRUE(Claws().OnRunning());
    Parts().playerGraphic->ChangeSkinToLevel(2);
    EXPECT_TRUE(Part("ClawsModel").ActiveSelf());

    ClawTarget& deep = Target(Ahead(2, 0.6f));
    ClawTarget& coral = Target(Ahead(2, -0.6f), ClawsTargetKind{.type = EnemyType::Koi, .area = EnemyArea::CoralSea});
    // With gaps between 5 and 6.2 seconds the third hit comes at most 12.4 seconds after the
    // first, and a fourth would come more than 15 after it.
    Wait(16);
    EXPECT_THAT(coral.hits, testing::IsEmpty());
    ASSERT_EQ(deep.hits.size(), 3u);
    for (size_t i = 0; i < deep.hits.size(); ++i) {
        // The first row of the shipped table for ordinary prey.
        EXPECT_DOUBLE_EQ(deep.hits[i].second, 1.5) << i;
        if (i == 0) continue;
        const double gap = deep.hits[i].first - deep.hits[i - 1].first;
        EXPECT_GT(gap, 5) << i;
        EXPECT_LT(gap, 6.2) << i;
    }
}

TEST_F(ClawsTest, StrikeOnlyEnemiesThatTheyMayTake) {
    StartWithClaws();
    const auto valid = [&](ClawsTargetKind kind) {
        // The rule judges the target alone: at 30 units ahead it can still be valid.
        return CrabClawsEnemyDetector::IsValidForDetection(Target(Ahead(30), kind));
    };
    EXPECT_TRUE(valid(kDeepPrey));
    EXPECT_FALSE(valid({.type = EnemyType::Koi, .area = EnemyArea::CoralSea}));
    EXPECT_FALSE(valid({.type = EnemyType::Crab, .area = EnemyArea::DeepSea}));
    // The same fish as the valid one above, refused only for flying.
    EXPECT_FALSE(valid({.type = EnemyType::LanternFish, .area = EnemyArea::DeepSea, .isFlying = true}));
    EXPECT_FALSE(CrabClawsEnemyDetector::IsValidForDetection(Target(Ahead(30), std::nullopt)));

    const ClawsTargetKind ghost{.type = EnemyType::GhostFishRun, .area = EnemyArea::DeepSea};
    EXPECT_FALSE(valid(ghost));
    const auto tentacle = BlackMarketUpgradeType::GhostTentacleCount;
    // One level of this upgrade is enough to open the ghosts to the claws.
    BlackMarketManager::SetUpgradeDetails(tentacle, {.type = tentacle, .currentUpgradeLevel = 1});
    EXPECT_TRUE(valid(ghost));

    // Comes last, because a full stomach refuses even the prey that was valid at the top.
    FillTheStomach();
    EXPECT_FALSE(valid(kDeepPrey));
}

TEST_F(ClawsTest, WaitForTheMarketsThirdLevelAndTheNextChangeOfLooks) {
    StartWithClaws();
    // The event arrives but the level is one short; further down the level is right but no event
    // has come. Only both together, in that order, start the claws.
    SetMarketLevel(1);
    EventManager::Player::OnPlayerGraphicsUpdated.Invoke();
    Wait(0.5);
    EXPECT_FALSE(Claws().OnRunning());
    EXPECT_FALSE(Part("ClawsModel").ActiveSelf());

    SetMarketLevel(2);
    Wait(0.5);
    EXPECT_FALSE(Claws().OnRunning());
    EventManager::Player::OnPlayerGraphicsUpdated.Invoke();
    Wait(0.1);
    EXPECT_TRUE(Claws().OnRunning());
}

TEST_F(ClawsTest, StayOffWhenTheirRecordSaysSo) {
    // The second flag is on to show that it cannot switch the claws on by itself.
    ExpectOffWith(R"({"isActive": false, "isRadiusSpriteActive": true})");
}

TEST_F(ClawsTest, StayOffWithoutARecord) {
    ExpectOffWith(R"("")");
}

TEST_F(ClawsTest, AskingToAttackWhileCoolingDownEndsIdleAndPutsOutTheTrails) {
    StartWithClaws();
    OpenTheMarketsThirdLevel();
    std::vector<CrabClawsStateType> told;
    // Listens before the cooldown and the target exist, so that no change of state is missed.
    States().OnStateChanged.Add(&Player(), [&](CrabClawsStateType state) { told.push_back(state); });
    Cooldown().StartCooldown();

    ClawTarget& target = Target(Ahead(2));
    Wait(0.1);
    EXPECT_EQ(States().CurrentState(), CrabClawsStateType::Idle);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), CrabClawsStateType::Idle);
    EXPECT_FALSE(Part("ClawsModel").GetTransform().FindDescendant("Trail")->GetObject().ActiveSelf());
    EXPECT_THAT(target.hits, testing::IsEmpty());

    // The end of the cooldown looks again, and finds it.
    Wait(5.5);
    EXPECT_EQ(target.hits.size(), 1u);
}

TEST_F(ClawsTest, CooldownEndsOnTheFirstWholeSecondAndLastsAtLeastOne) {
    StartWithClaws();
    // Ticks come once a second and the cooldown ends on the first that leaves nothing: 3.5 goes to
    // 2.5, 1.5, 0.5 and out, which makes four.
    const std::pair<double, int> cases[] = {{3.5, 4}, {0.4, 1}, {2, 2}};
    for (const auto& [seconds, expectedTicks] : cases) {
        SetStat(StatName::CrabClawsCooldown, seconds);
        // The purchase event follows the stat, so that the cooldown takes up the new length before
        // it is started again.
        BMarketBusSystem::OnBlackMarketUpgradePurchased.Invoke(BlackMarketUpgradeType::CrabClawsCooldown);
        int ticks = 0;
        Cooldown().OnTimeRemainingUpdated.Add(&Player(), [&](double) { ++ticks; });
        Cooldown().StopCooldown();
        Cooldown().StartCooldown();
        ASSERT_TRUE(Cooldown().OnCooldown());
        ASSERT_TRUE(game->RunUntil([&] { return !Cooldown().OnCooldown(); }, 10)) << seconds;
        EXPECT_EQ(ticks, expectedTicks) << seconds;
        // The listener holds a reference to this round's counter, so it must go before the counter
        // does.
        Cooldown().OnTimeRemainingUpdated.RemoveAll(&Player());
    }
}

TEST_F(ClawsTest, AStrikeHitsTenAtMostEachOnceAndBreaksPuzzlePartsEvenWhenFull) {
    StartWithClaws();
    auto& strike = Part("LeftStrike").Require<CrabClawsLeftAttack>();
    std::vector<ClawTarget*> crowd;
    for (int i = 0; i < 12; ++i) crowd.push_back(&Target(Ahead(1.5f + 0.05f * i, -0.6f + 0.1f * i)));
    // A second collider of the first one's.
    crowd.front()->GetObject().Add<BoxCollider>([](BoxCollider& box) { box.SetIsTrigger(true); });
    // No frame passes between placing the crowd and striking, so physics has to be told of the new
    // positions by hand.
    Physics::SyncTransforms();
    strike.StartAttack();
    const auto struck = std::ranges::count_if(crowd, [](const ClawTarget* target) { return !target->hits.empty(); });
    // Ten colliders, the nearest two of them the first one's.
    EXPECT_EQ(struck, 9);
    EXPECT_EQ(crowd.front()->hits.size(), 1u);
    for (ClawTarget* target : crowd) Destroy(target->GetObject());
    // The crowd must be gone before the next strike, or its colliders would take up the ten
    // places.
    Wait(0.1);

    Object& part = Object::Create("Part");
    part.GetTransform().SetPosition(Ahead(2));
    part.SetLayer(LayerNamed("Enemy"));
    part.Add<SphereCollider>([](SphereCollider& sphere) { sphere.SetIsTrigger(true); });
    auto& breakable = part.Add<BreakablePart>();
    ClawTarget& enemy = Target(Ahead(2, 0.5f));
    FillTheStomach();
    Physics::SyncTransforms();
    strike.StartAttack();
    // The full stomach spares the enemy, but a quest item yields no cargo check and still breaks.
    EXPECT_EQ(breakable.breaks, 1);
    EXPECT_THAT(enemy.hits, testing::IsEmpty());
}

TEST_F(ClawsTest, BoxesReachTwoFifthsOfTheCatchingRadiusTwiceAndShowWhileTheTentaclesAttack) {
    StartWithClaws();
    OpenTheMarketsThirdLevel();
    SetStat(StatName::CatchingRadius, 10);
    for (const std::string_view name : {"ClawsDetector", "ClawsAttackBox"}) {
        // Two fifths of 10, twice, is 8. With the centre at half of that, the box runs from the
        // claws' origin forward and not behind it.
        EXPECT_FLOAT_EQ(Box(name).Size().z, 8) << name;
        EXPECT_FLOAT_EQ(Box(name).Center().z, 4) << name;
    }
    auto& reach = Part("ClawsReach").Require<SpriteRenderer>();
    EXPECT_FALSE(reach.Enabled());
    EventManager::Player::OnTentacleAttackStart.Invoke();
    EXPECT_TRUE(reach.Enabled());
    EventManager::Player::OnTentacleAttackStop.Invoke();
    EXPECT_FALSE(reach.Enabled());
}

TEST_F(ClawsTest, DamageComesFromTheDealersRowForTheEnemysGroupAndGapsDealNothing) {
    StartWithClaws();
    // Builds a table whose row number is the upgrade level: {2, 3} deals 2 at level 0 and 3 at
    // level 1.
    const auto table = [](std::vector<float> values) {
        auto asset = std::make_shared<RConverterAsset>();
        for (const float value : values) asset->upgrades.push_back({.value = value});
        return Asset<RConverterAsset>(asset);
    };
    auto claws = std::make_shared<EnemyDamagesContainerSO>();
    // The ghosts are listed but have no table, which is a different case from a group that is not
    // listed at all.
    claws->damages = {{EnemyCatchingType::Standard, table({2, 3})}, {EnemyCatchingType::GhostCatchingSpeed, {}}};
    auto companion = std::make_shared<EnemyDamagesContainerSO>();
    companion->damages = {{EnemyCatchingType::DroneCatchingSpeed, table({4, 5, 6})}};
    DamageCalculatorFactory::Publish(Asset<EnemyDamagesContainerSO>(claws), Asset<EnemyDamagesContainerSO>(companion));

    const auto damage = [](EnemyCatchingType group, DamageDealerTypes dealer) {
        return DamageCalculatorFactory::GetDamageCalculator(group).CalculateDamage(dealer);
    };
    const auto setClawLevel = [](int level) {
        const auto upgrade = BlackMarketUpgradeType::CrabClawsDamage;
        BlackMarketManager::SetUpgradeDetails(upgrade, {.type = upgrade, .currentUpgradeLevel = level});
    };
    EXPECT_EQ(damage(EnemyCatchingType::Standard, DamageDealerTypes::CrabClaws), 2);
    setClawLevel(1);
    EXPECT_EQ(damage(EnemyCatchingType::Standard, DamageDealerTypes::CrabClaws), 3);
    // Level 2 lies past the last row, and that deals 0 instead of repeating the 3.
    setClawLevel(2);
    EXPECT_EQ(damage(EnemyCatchingType::Standard, DamageDealerTypes::CrabClaws), 0);
    // 9 is no named group and reads the standard table: 0 here, past its end, and 2 once the level
    // is back at 0.
    EXPECT_EQ(damage(static_cast<EnemyCatchingType>(9), DamageDealerTypes::CrabClaws), 0);
    setClawLevel(0);
    EXPECT_EQ(damage(static_cast<EnemyCatchingType>(9), DamageDealerTypes::CrabClaws), 2);
    EXPECT_EQ(damage(EnemyCatchingType::GhostCatchingSpeed, DamageDealerTypes::CrabClaws), 0);

    // The drones have no table of the claws', but one of the companion's, read at the den's damage level: 0 from
    // the first start, when the den makes its record.
    EXPECT_EQ(damage(EnemyCatchingType::DroneCatchingSpeed, DamageDealerTypes::CrabClaws), 0);
    EXPECT_EQ(damage(EnemyCatchingType::DroneCatchingSpeed, DamageDealerTypes::Rizid), 4);
    // An enemy without a kind still takes 1, a number that none of the tables above holds.
    EXPECT_EQ(CrabClawsSkill::CalculateDamageForEnemy(std::nullopt), 1);
}

}  // namespace
}  // namespace zarv
