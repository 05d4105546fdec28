#include "game/app/events/r_event_handler.h"
#include "game/enemies/bosses/boss_attacks.h"
#include "game/enemies/bosses/boss_controller.h"
#include "game/enemies/bosses/boss_hunt_manager.h"
#include "game/enemies/bosses/boss_tentacles.h"
#include "game/enemies/bosses/boss_unit_drop_object.h"
#include "game/enemies/bosses/burning_aura.h"
#include "game/enemies/enemy_test.h"

namespace zarv {
namespace {

/// The Deep Sea's bosses, fought in the lagoon by a creature that is strong enough for them.
class DeepBoss : public EnemyTest {
protected:
    void SetUp() override {
        StartAtLevel(15);
        SetStat(StatName::HP, 100000);
        Parts().playerHealth->FullHealth();
        REventHandler::PlayerActions::OnChangePlayerMovementMultiplier.Add(
            &Player(), [this](float multiplier) { multipliers.push_back(multiplier); });
    }

    BossController& SpawnBoss(EnemyType type, Vec3 offset) {
        auto& boss = Uncatchable(Spawn(type, offset)).GetObject().Require<BossController>();
        // The crab boss goes to its throne when it first starts: bring it back.
        Frames(2);
        boss.GetTransform().SetPosition(kLagoon + offset);
        return boss;
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) game->Step();
    }

    /// The hits that came from that kind.
    std::vector<float> HitsBy(EnemyType type) const {
        std::vector<float> found;
        for (const auto& [from, damage] : hits) {
            if (from == type) found.push_back(damage);
        }
        return found;
    }

    std::vector<float> multipliers;
};

TEST_F(DeepBoss, EachAttackHurtsAPlayerWhoStaysNear) {
    struct Case {
        EnemyType boss;
        float blow;
        const char* attack;
    };
    // The first punch of a boss that has not hit before is its base damage; the hunt has bought nothing.
    const Case cases[] = {
        {EnemyType::Brumaloth_1, 20, "punch"}, {EnemyType::Brumaloth_1, 14, "roar"},
        {EnemyType::Brumaloth_2, 14, "laser"}, {EnemyType::Brumaloth_3, 1.5f, "grab"},
        {EnemyType::CrabBoss, 34, "dash"},
    };
    for (const Case& each : cases) {
        hits.clear();
        BossController& boss = SpawnBoss(each.boss, kForward * 4.f);
        const bool landed = game->RunUntil([&] { return std::ranges::count(HitsBy(each.boss), each.blow) > 0; }, 30);
        EXPECT_TRUE(landed) << each.attack << " of " << EnumName(each.boss);
        // The grab is not one of the attacks that count.
        if (each.boss != EnemyType::Brumaloth_3) EXPECT_GT(boss.DamageCounter(), 0) << each.attack;
        boss.GetObject().SetActive(false);
        Wait(0.2);
    }
}

TEST_F(DeepBoss, TheSpawnAttackLetsLooseASwarmThatBites) {
    SpawnBoss(EnemyType::Brumaloth_2, kForward * 12.f);
    EXPECT_TRUE(game->RunUntil([&] { return !HitsBy(EnemyType::SuicideBombFish).empty(); }, 40));
}

TEST_F(DeepBoss, ThePunchGrowsWithItsHitsAndTheHuntSoftensIt) {
    BossController& boss = SpawnBoss(EnemyType::Brumaloth_1, kForward * 30.f);
    auto& punch = boss.GetObject().Require<BossDefaultAttack>();
    boss.SetDamageCounter(4);
    EXPECT_FLOAT_EQ(punch.PunchDamage(), 24);  // 20 and 1 a hit

    const std::shared_ptr<BossHuntData> hunt = BossHuntManager::GetData(BossHuntTypes::Brumaloth);
    hunt->upgrades = {{BossHuntUpgradeTypes::Caught, 1, 10}, {BossHuntUpgradeTypes::Damage, 2, 25}};
    EXPECT_FLOAT_EQ(punch.PunchDamage(), 18);
    EXPECT_FLOAT_EQ(BossHuntManager::GetBossStats(BossHuntTypes::Brumaloth, BossHuntUpgradeTypes::Caught, 10), 9);
    // A hunt with no buildings and a record without that upgrade weaken nothing.
    EXPECT_FLOAT_EQ(BossHuntManager::GetBossStats(BossHuntTypes::CrabBoss, BossHuntUpgradeTypes::Damage, 16), 16);
    hunt->upgrades = {{BossHuntUpgradeTypes::Caught, 1, 10}};
    EXPECT_FLOAT_EQ(punch.PunchDamage(), 24);
}

TEST_F(DeepBoss, AnAttackCutOffBeforeItsRestStartsAgainOnceTheBossIsBack) {
    BossController& boss = SpawnBoss(EnemyType::Brumaloth_1, kForward * 4.f);
    auto& roar = boss.GetObject().Require<BossRoarAttack>();
    ASSERT_TRUE(game->RunUntil([&] { return roar.IsAttacked(); }, 30));
    // The wind-up lasts a second and a half before the rest begins.
    boss.GetObject().SetActive(false);
    boss.GetObject().SetActive(true);
    EXPECT_FALSE(roar.IsAttacked());

    // Cut off while resting, it rests on.
    ASSERT_TRUE(game->RunUntil([&] { return roar.IsAttacked(); }, 30));
    Wait(2.5);
    boss.GetObject().SetActive(false);
    boss.GetObject().SetActive(true);
    EXPECT_TRUE(roar.IsAttacked());
}

TEST_F(DeepBoss, TheGrabBleedsAndSlowsThePlayerUntilItGetsAway) {
    BossController& boss = SpawnBoss(EnemyType::Brumaloth_3, kForward * 3.f);
    auto& grab = boss.GetObject().Require<BossTentaclePassiveAttack>();
    ASSERT_TRUE(game->RunUntil([&] { return grab.IsHoldingPlayer(); }, 5));
    ASSERT_FALSE(multipliers.empty());
    EXPECT_FLOAT_EQ(multipliers.back(), 0.5f);
    const auto& arms = boss.GetObject().FindInChildren<BossTentacles>()->Tentacles();
    EXPECT_EQ(std::ranges::count_if(arms, [](const auto& arm) { return arm->IsAttack(); }), 2);

    // Two blows a second, of half the rate each, shown on the health bar.
    const std::size_t before = HitsBy(EnemyType::Brumaloth_3).size();
    Wait(2);
    const std::vector<float> blows = HitsBy(EnemyType::Brumaloth_3);
    EXPECT_GE(std::ranges::count(std::vector(blows.begin() + static_cast<long>(before), blows.end()), 1.5f), 3);

    // Switching the boss off lets go at once.
    boss.GetObject().SetActive(false);
    EXPECT_FLOAT_EQ(multipliers.back(), 1);
    EXPECT_FALSE(grab.IsHoldingPlayer());
}

TEST_F(DeepBoss, AHeldPlayerSwimsSlowerUntilItIsOutOfReach) {
    BossController& boss = SpawnBoss(EnemyType::Brumaloth_3, kForward * 3.f);
    boss.GetLocalData().agent->SetEnable(false);
    auto& grab = boss.GetObject().Require<BossTentaclePassiveAttack>();
    ASSERT_TRUE(game->RunUntil([&] { return grab.IsHoldingPlayer(); }, 5));
    const auto speedAway = [&] {
        const Vec3 from = PlayerController::GetPlayerPosition();
        Push({0, -1});
        Wait(0.5);
        LetGo();
        return glm::length(Flat(PlayerController::GetPlayerPosition() - from)) / 0.5f;
    };
    const float held = speedAway();
    Push({0, -1});
    ASSERT_TRUE(game->RunUntil([&] { return !grab.IsHoldingPlayer(); }, 10));
    LetGo();
    const float free = speedAway();
    EXPECT_LT(held, free * 0.75f) << held << " held, " << free << " free";
}

TEST_F(DeepBoss, ALetGoBossBoltsForASecondAndThenGoesBackToItsPace) {
    // Far from the player, so that neither its attacks nor its fear of the player take its turn.
    BossController& boss = SpawnBoss(EnemyType::Brumaloth_1, kForward * 30.f);
    Wait(1.5);
    EXPECT_LE(boss.GetSpeed(), 1.6f) << "its cruise";
    boss.InactiveWithoutTentacle();
    Wait(0.5);
    EXPECT_GE(boss.GetSpeed(), 3.2f) << "the top of its escape";
    Wait(1.5);
    EXPECT_LE(boss.GetSpeed(), 1.6f);
}

TEST_F(DeepBoss, ArmourComesOffOneGroupAFrameAsTheBarFallsPastItsMarks) {
    BossController& boss = SpawnBoss(EnemyType::Brumaloth_1, kForward * 30.f);
    const auto& drops = boss.GetObject().Require<BossUnitDropObject>();
    Transform* first = boss.GetTransform().FindDescendant("A1");
    ASSERT_NE(first, nullptr);
    const Ref<Object> plate = first->GetObject();
    Wait(0.2);
    EXPECT_EQ(drops.DroppedGroups(), 0U);

    boss.TakeDamage(boss.GetConfig().specialConfigs.caughtDuration * 0.6);  // from 100 % to 40 %
    // A patrol under way holds the boss's turn until it ends.
    ASSERT_TRUE(game->RunUntil([&] { return drops.DroppedGroups() > 0; }, 10));
    EXPECT_EQ(drops.DroppedGroups(), 1U) << "one group a turn";
    EXPECT_TRUE(game->RunUntil([&] { return drops.DroppedGroups() == 2; }, 0.1));
    Wait(1);
    EXPECT_EQ(drops.DroppedGroups(), 2U);
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->GetTransform().Parent(), nullptr);
    Wait(3.5);
    EXPECT_FALSE(plate);
    EXPECT_NE(boss.GetTransform().FindDescendant("C1"), nullptr);
}

TEST_F(DeepBoss, TheBurningDemonScorchesOnlyATentacleThatHoldsItWhileItBurns) {
    auto& demon = Spawn(EnemyType::DemonLava, kForward * 30.f).GetObject().Require<EnemyController>();
    const auto& aura = demon.GetObject().Require<BurningAura>();
    Wait(11);
    EXPECT_TRUE(HitsBy(EnemyType::DemonLava).empty()) << "no one held it";

    // Held through a whole cycle: a scorch each second of the burning half, none in the calm one.
    demon.GetTransform().SetPosition(kLagoon + kForward * 2.f);
    ASSERT_TRUE(game->RunUntil([&] { return demon.IsTentacleCaught(); }, 5));
    std::vector<std::pair<double, bool>> scorches;
    const double start = game->SecondsPlayed();
    while (game->SecondsPlayed() - start < 10 && demon.IsTentacleCaught()) {
        const auto before = std::ranges::count(HitsBy(EnemyType::DemonLava), 6.f);
        Frames(1);
        if (std::ranges::count(HitsBy(EnemyType::DemonLava), 6.f) > before) {
            scorches.emplace_back(game->SecondsPlayed(), aura.CanBurn());
        }
    }
    ASSERT_GE(scorches.size(), 3U);
    for (const auto& [when, burning] : scorches) EXPECT_TRUE(burning) << when;
    EXPECT_LE(scorches.size(), 6U);
}

}  // namespace
}  // namespace zarv
