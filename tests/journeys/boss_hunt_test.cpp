/*
 * Checks that upgrades bought for the Brumaloth hunt weaken its boss, and that beating the boss
 * brings the next one and clears those upgrades. The state they share is the hunt's record from
 * BossHuntManager: a test buys on the lodge's screen or writes the record's upgrades itself, then
 * reads the effect from the boss stats, the catch duration or the screen's text. A boss to work on
 * comes from warping into the lair and waiting until one is placed.
 */
#include "game/bosshunt/boss_hunt_screens.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/enemies/bosses/boss_controller.h"
#include "game/enemies/bosses/boss_hunt_manager.h"
#include "game/enemies/core/enemy_local_data.h"
#include "game/enemies/core/enemy_ui.h"
#include "game/player/controller/player_controller.h"
#include "game/player/controller/player_event_bus.h"
#include "game/player/health/health.h"
#include "game/player/stomach/capacity_manager.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

/// The Brumaloth hunt in the Magma Rift, played from the lodge's screen.
class BossHunt : public DeepSeaTest {
protected:
    void SetUp() override { StartInTheDeepSea(13); }

    static BossHuntController& Lodge() { return *FindInScenes<BossHuntController>(); }
    // Fetched anew wherever it is needed, so no test holds a record across a restart. Writing
    // through the pointer changes the live hunt.
    static std::shared_ptr<BossHuntData> Record() { return BossHuntManager::GetData(BossHuntTypes::Brumaloth); }
    /// The area that keeps the hunt's boss.
    static SpawnerSystem& Lair() {
        // A quest area alone is not enough to tell the lair; its parent must bear the name too.
        // Inactive areas are searched as well, so the creature need not be near.
        for (SpawnerSystem* area : FindAllInScenes<SpawnerSystem>(Search::IncludeInactive)) {
            if (area->GetObject().Find<QuestArea>() && area->GetTransform().Parent()->GetObject().Name() == "Lair") {
                return *area;
            }
        }
        throw Error("no lair");
    }

    static int Level(BossHuntUpgradeTypes type) {
        // The result of find is read without a check, so the record must hold an entry of that
        // type. That is why tests that replace the upgrades list both Caught and Damage, even at
        // level 0.
        return std::ranges::find(Record()->upgrades, type, &BossHuntUpgradeData::type)->level;
    }

    void VisitLodge() {
        // The panels go first, so that none of them covers the lodge's button when it is pressed.
        CloseDealPanels();
        WarpTo(Lodge().GetTransform().Position());
        Wait(1.5);
    }

    /// The boss that the lair holds now, once it has placed one.
    BossController* WaitForBoss() {
        WarpTo(Lair().GetTransform().Position() + Vec3(0, 0, 9));
        BossController* boss = nullptr;
        const bool placed = game->RunUntil(
            [&] {
                // Looks at the first active enemy alone, and anew on each poll. An empty lair or
                // an enemy that is no boss leaves null, and the wait goes on until its 60 seconds
                // are over, when the caller gets null.
                const std::vector<Ref<IEnemy>> members = Lair().enemyContainer.GetActiveEnemies();
                boss = members.empty() ? nullptr : members.front()->GetSceneObject().Find<BossController>();
                return boss != nullptr;
            },
            60);
        return placed ? boss : nullptr;
    }

    /// Eaten, as far as the boss's own states go.
    void Beat(BossController& boss) {
        // Calls the boss's end directly and so skips the catching, which has its own test below.
        boss.Dead();
        Wait(0.5);
    }
};

TEST_F(BossHunt, TheScreenSellsTheUpgradesThatWeakenTheBossAndAPurchaseIsSavedAtOnce) {
    EXPECT_EQ(Lair().GetEnemyType(), EnemyType::Brumaloth_1);
    EXPECT_EQ(Record()->huntCount, 0);
    EXPECT_FLOAT_EQ(BossHuntManager::GetBossStats(BossHuntTypes::Brumaloth, BossHuntUpgradeTypes::Damage, 16), 16);

    Earn(CurrencyType::c_deep_bone, 1'000'000);
    Earn(CurrencyType::c_pearl, 1000);
    VisitLodge();
    ASSERT_TRUE(OnScreen("BRUMALOTH HUNT"));
    EXPECT_TRUE(OnScreen("WorldButton/Button/Hint")) << "something can be bought";
    Press("BRUMALOTH HUNT");
    Wait(1);
    EXPECT_TRUE(OnScreen("Hunt the Brumaloth"));
    EXPECT_TRUE(OnScreen("PUNCH DAMAGE FROM 0% TO -12.50%"));
    EXPECT_TRUE(OnScreen("CATCH TIME FROM 0% TO -10%"));
    EXPECT_TRUE(OnScreen("LEVEL 0/4"));

    // Read after earning, so the check on the price does not depend on what the save already held.
    const double bones = EconomyManager::GetCurrencyAmount(CurrencyType::c_deep_bone);
    Press("Damage/Buy");
    Wait(0.5);
    EXPECT_EQ(Level(BossHuntUpgradeTypes::Damage), 1);
    EXPECT_DOUBLE_EQ(EconomyManager::GetCurrencyAmount(CurrencyType::c_deep_bone), bones - 25000);
    EXPECT_TRUE(OnScreen("PUNCH DAMAGE FROM -12.50% TO -25%"));
    // One level takes off 12.5%: 16 * 0.875 = 14. Four levels make the 50% shown as the maximum.
    EXPECT_FLOAT_EQ(BossHuntManager::GetBossStats(BossHuntTypes::Brumaloth, BossHuntUpgradeTypes::Damage, 16), 14);

    for (int more = 0; more < 3; ++more) {
        Press("Damage/Buy");
        Wait(0.5);
    }
    EXPECT_TRUE(OnScreen("PUNCH DAMAGE BY -50% (MAX)"));
    EXPECT_FALSE(OnScreen("Damage/Buy")) << "nothing is left to buy";
    Restart();
    Wait(1);
    EXPECT_EQ(Level(BossHuntUpgradeTypes::Damage), 4);
}

TEST_F(BossHunt, EachBeatenBossGivesWayToTheNextAndTheUpgradesStartAgain) {
    // Starts from levels above 0, since a reset could not be seen on a fresh record.
    Record()->upgrades = {{BossHuntUpgradeTypes::Caught, 2, 20}, {BossHuntUpgradeTypes::Damage, 2, 25}};
    // The third kind stands twice because the series ends there: a fourth hunt meets Brumaloth_3
    // again.
    const EnemyType series[] = {EnemyType::Brumaloth_1, EnemyType::Brumaloth_2, EnemyType::Brumaloth_3,
                                EnemyType::Brumaloth_3};
    for (const EnemyType expected : series) {
        BossController* boss = WaitForBoss();
        ASSERT_NE(boss, nullptr) << EnumName(expected);
        EXPECT_EQ(boss->Type(), expected) << "the beaten boss must not come back";
        Beat(*boss);
    }
    EXPECT_EQ(Record()->huntCount, 4);
    EXPECT_EQ(Level(BossHuntUpgradeTypes::Caught), 0);
    // With the 20% from the start still in force this would give 8.
    EXPECT_FLOAT_EQ(BossHuntManager::GetBossStats(BossHuntTypes::Brumaloth, BossHuntUpgradeTypes::Caught, 10), 10);
}

// The other tentacles go on eating while one holds the boss, and a boss that no longer fits the stomach slips free:
// a lair among the rift's prey filled a whole stomach before its boss was caught.
TEST_F(BossHunt, ABossHeldInItsLairIsEatenBeforeThePreyAroundFillTheStomach) {
    BossController* boss = WaitForBoss();
    ASSERT_NE(boss, nullptr);
    // Taking away the current amount empties the stomach, so the prey and the boss compete for all
    // of it.
    CapacityManager::AddCapacityAmount(-CapacityManager::CurrentCapacity());
    Health& health = *PlayerController::GetPlayerTransform()->Root().FindInChildren<Health>(Search::IncludeInactive);
    // Starting at -1 lets the first move happen at once instead of after a second of play.
    double movedAt = -1;
    int fullest = 0;
    const bool eaten = game->RunUntil(
        [&] {
            // Comes before anything that reads the boss, which may be gone once the hunt is
            // counted.
            if (Record()->huntCount > 0) return true;
            // Neither the boss's blows nor the heat decide this; staying with the boss is the player's part.
            health.FullHealth();
            fullest = std::max(fullest, CapacityManager::CurrentCapacity());
            const bool isHeld = static_cast<bool>(boss->GetLocalData().tentacle);
            // While a tentacle holds the boss the creature stays put. When the boss is loose, it
            // is sent to a spot 2.5 units away at most once a second, which leaves time for a
            // tentacle to take hold.
            if (!isHeld && game->SecondsPlayed() > movedAt + 1) {
                movedAt = game->SecondsPlayed();
                PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(boss->Position() + Vec3(0, 0, 2.5f));
            }
            return false;
        },
        3 * boss->GetLocalData().ui->CalculateDuration());
    EXPECT_TRUE(eaten) << "the fullest stomach held " << fullest << " of " << CapacityManager::MaxCapacity();
}

TEST_F(BossHunt, AnUpgradeBoughtForTheHuntShortensTheCatchOfItsBoss) {
    BossController* boss = WaitForBoss();
    ASSERT_NE(boss, nullptr);
    // Measured before the record is changed, to have the full time. A reduction of 30 then makes
    // 10 seconds 7, with no restart, as the duration is worked out from the record when asked.
    const float whole = boss->GetLocalData().ui->CalculateDuration();
    Record()->upgrades = {{BossHuntUpgradeTypes::Caught, 3, 30}, {BossHuntUpgradeTypes::Damage, 0, 0}};
    EXPECT_FLOAT_EQ(boss->GetLocalData().ui->CalculateDuration(), whole * 0.7f);
}

TEST_F(BossHunt, TheHintIsOutAtTheTopAndASavedLevelBeyondTheTableReadsAsTheTop) {
    // The last row's price is empty, and an empty price is always affordable; the other upgrade is not.
    Record()->upgrades = {{BossHuntUpgradeTypes::Caught, 9, 40}, {BossHuntUpgradeTypes::Damage, 0, 0}};
    // Without bones the first Damage level cannot be paid, so a hint could come from the finished
    // Caught upgrade alone.
    EconomyManager::SetCurrencyAmount(CurrencyType::c_deep_bone, 0);
    Restart();
    Wait(1);
    VisitLodge();
    ASSERT_TRUE(OnScreen("BRUMALOTH HUNT"));
    EXPECT_FALSE(OnScreen("WorldButton/Button/Hint"));
    Press("BRUMALOTH HUNT");
    Wait(1);
    // The saved level is 9 while the table ends at 4, and the screen must show the last row.
    EXPECT_TRUE(OnScreen("CATCH TIME BY -40% (MAX)"));
    EXPECT_FALSE(OnScreen("Caught/Buy"));
}

}  // namespace
}  // namespace zarv
