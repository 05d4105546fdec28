/*
 * Drives the crab claws in a running game and checks which prey they strike and how often. The
 * fixture starts the Deep Sea with fixed claws stats, then warps the creature up to the nearest
 * active enemy that a predicate accepts. Both tests repeat that move and take the start of the
 * claws' cooldown as the sign of a strike. The first wants strikes on Deep Sea prey no closer
 * together than the cooldown stat, the second wants none on Coral Sea prey.
 */
#include "game/app/events/player_events.h"
#include "game/economy/market/black_market_manager.h"
#include "game/enemies/core/base_enemy_controller.h"
#include "game/mainquest/elevator/submarine_elevator_system.h"
#include "game/player/claws/crab_claws_attack_cooldown.h"
#include "game/player/claws/crab_claws_enemy_detector.h"
#include "game/player/claws/crab_claws_skill.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

class ClawsJourney : public DeepSeaTest {
protected:
    /// The Deep Sea at its first level, with the market at its third and the claws' stats it gives.
    void StartWithClaws() {
        StartInTheDeepSea();
        SetStat(StatName::CrabClawsCooldown, 5);
        SetStat(StatName::CrabClawsDamage, 25);
        // A full stomach leaves the claws nothing to strike.
        SetStat(StatName::CargoCapacity, 100000);
        // Market levels count from zero here, so 2 is the third. The upgrade is set before the
        // event is raised, so its listeners find the new level.
        const auto marker = BlackMarketUpgradeType::Aquaman;
        BlackMarketManager::SetUpgradeDetails(marker, {.type = marker, .marketLevel = 2});
        EventManager::Player::OnPlayerGraphicsUpdated.Invoke();
        Wait(0.5);
    }

    /// Puts the creature just behind the nearest enemy that the claws may take, facing it.
    bool GoToPrey() {
        return GoToPrey(
            [](const BaseEnemyController& enemy) { return CrabClawsEnemyDetector::IsValidForDetection(enemy); });
    }

    bool GoToPrey(const std::function<bool(const BaseEnemyController&)>& isWanted) {
        const Vec3 here = PlayerController::GetAgentPosition();
        BaseEnemyController* nearest = nullptr;
        for (BaseEnemyController* enemy : FindAllInScenes<BaseEnemyController>()) {
            if (!enemy->IsActive() || !isWanted(*enemy)) continue;
            if (!nearest || FlatDistance(enemy->Position(), here) < FlatDistance(nearest->Position(), here)) {
                nearest = enemy;
            }
        }
        if (!nearest) return false;
        // The creature is not turned. It is placed 2.2 units short of the enemy along the claws'
        // own flat forward, which leaves the enemy straight ahead and at the same height.
        const Vec3 ahead = Normalized(Flat(Part("Claws").GetTransform().Forward()));
        WarpTo(nearest->Position() - ahead * 2.2f);
        return true;
    }
};

TEST_F(ClawsJourney, StrikeTheDeepSeasPreyOnTheirCooldown) {
    StartWithClaws();
    WarpTo(Vec3(1000, -20, 0) + Vec3(-72, 0, 22));
    auto& cooldown = Part("Claws").Require<CrabClawsAttackCooldown>();
    std::vector<double> strikes;
    cooldown.OnCooldownStart.Add(&Player(), [&] { strikes.push_back(Time::Now()); });
    const std::vector<CrabClawsSkill*> skills = Part("Skills").FindAllInChildren<CrabClawsSkill>();
    int struckDeepPrey = 0;
    for (int round = 0; round < 6; ++round) {
        ASSERT_TRUE(GoToPrey()) << round;
        const size_t before = strikes.size();
        // A round without a strike in 8 seconds is passed over, not failed; the count after the
        // loop decides.
        if (!game->RunUntil([&] { return strikes.size() > before; }, 8)) continue;
        for (CrabClawsSkill* skill : skills) {
            for (const Ref<IClawsTarget>& enemy : static_cast<CrabClawsStrike*>(skill)->EnemiesInRange()) {
                if (enemy && enemy->ClawsKind() && enemy->ClawsKind()->area == EnemyArea::DeepSea) ++struckDeepPrey;
            }
        }
    }
    ASSERT_GE(strikes.size(), 4u);
    EXPECT_GT(struckDeepPrey, 0);
    // Strikes at 10.0 and 15.1 seconds pass, while 10.0 and 14.9 fail.
    for (size_t i = 1; i < strikes.size(); ++i) EXPECT_GE(strikes[i] - strikes[i - 1], 5) << i;
}

TEST_F(ClawsJourney, LeaveTheCoralSeasPreyAlone) {
    StartWithClaws();
    WarpTo(FindInScenes<SubmarineElevatorSystem>()->DownDockPosition());
    int strikes = 0;
    Part("Claws").Require<CrabClawsAttackCooldown>().OnCooldownStart.Add(&Player(), [&] { ++strikes; });
    const auto isCoralPrey = [](const BaseEnemyController& enemy) {
        return enemy.ClawsKind() && enemy.ClawsKind()->area == EnemyArea::CoralSea && !enemy.ClawsKind()->isFlying;
    };
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(GoToPrey(isCoralPrey)) << round;
        // Six seconds outlast the cooldown of 5, so claws that did take this prey would have time
        // to strike.
        Wait(6);
    }
    EXPECT_EQ(strikes, 0);
}

}  // namespace
}  // namespace zarv
