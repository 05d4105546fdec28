/*
 * Follows what the player has eaten from storing to selling, pouring, losing and reloading. A
 * batch pairs currency amounts with the stomach space they take, and the two are counted apart:
 * space decides what fits, amounts decide what is paid. Tests add batches directly, then let a
 * base, a death or a restart act on them, and compare the stomach, the wallet and the capacity
 * display.
 */
#include "game/app/events/economy_events.h"
#include "game/app/events/r_event_handler.h"
#include "game/app/levels/level_system.h"
#include "game/buildings/energy/energy_system_drop.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/player/stomach/energy_drop.h"
#include "game/player/stomach/ui_capacity.h"
#include "support/player_test.h"

namespace zarv {
namespace {

constexpr CurrencyType kPearl = CurrencyType::c_pearl;
constexpr CurrencyType kBone = CurrencyType::c_fishbone;

// Reports itself as running, so that reaching a base pours the stomach into it. It takes 4 units
// of space at a time and keeps what came out for the test to compare.
class RunningEnergy : public Component, public IEnergyDrop {
public:
    bool OnRunning() const override { return true; }
    int CurrentEnergyAmount() const override { return 0; }
    void DropCapacity(Collider&, Vec3) override { poured = CapacityManager::GetCurrencyAmountsByCapacity(4); }

    std::vector<CurrencyAmount> poured;
};

class StomachTest : public PlayerTest {
protected:
    StomachTest() {
        StartInLagoon();
        SetStat(StatName::CargoCapacity, 10);
    }

    // Puts the base where the player already is, so no swimming is needed. The short wait lets the
    // overlap be noticed.
    void ReachBase() {
        Trigger({0, 0, 0}).SetTag("Base");
        Wait(0.1);
    }

    static std::size_t RowsShown() {
        return FindInScenes<UICapacity>()->FindAllInChildren<UICollectedCurrency>().size();
    }
};

TEST_F(StomachTest, RefusesWhatDoesNotFitAndSaysWhyOnceAtATime) {
    // Two bones fill 9 of the 10 units: the second argument is space and does not follow from the
    // amounts.
    CapacityManager::AddDrop({{kBone, 2}}, 9);
    EXPECT_TRUE(OnScreen("CAPACITY (9/10)"));
    EXPECT_TRUE(CapacityManager::HasEnoughCapacity(1));
    EXPECT_FALSE(CapacityManager::HasEnoughCapacity(2));
    // This refusal comes while the message for 2 is still up, so it changes nothing on screen. The
    // text seen at 1.9 seconds is the first one.
    EXPECT_FALSE(CapacityManager::HasEnoughCapacity(11));
    Wait(1.9);
    EXPECT_TRUE(OnScreen("STOMACH IS FULL!"));
    EXPECT_TRUE(OnScreen("ROOM FOR 1, THIS ONE NEEDS 2")) << "full for that catch, with room still left";
    Wait(0.2);
    EXPECT_FALSE(OnScreen("STOMACH IS FULL!"));
    // Asked again with the screen clear, 11 exceeds the whole stomach of 10. Emptying it would not
    // help, so the upgrade is named instead of the room left.
    CapacityManager::HasEnoughCapacity(11);
    EXPECT_TRUE(OnScreen("UPGRADE STOMACH CAPACITY!"));
    EXPECT_FALSE(OnScreen("ROOM FOR 1, THIS ONE NEEDS 11")) << "no room would do: the upgrade says it all";
}

TEST_F(StomachTest, TakesTheNoSpaceMessageDownOnceThereIsMoreRoom) {
    CapacityManager::AddDrop({{kBone, 2}}, 10);
    EXPECT_FALSE(CapacityManager::HasEnoughCapacity(1));
    Wait(1);
    ASSERT_TRUE(OnScreen("STOMACH IS FULL!"));
    // One second into the message, growing from 10 to 12 leaves 2 units free, which is why the
    // next refusal is for 3.
    SetStat(StatName::CargoCapacity, 12);
    EXPECT_FALSE(OnScreen("STOMACH IS FULL!")) << "a bigger stomach takes it down at once";

    EXPECT_FALSE(CapacityManager::HasEnoughCapacity(3));
    EXPECT_TRUE(OnScreen("ROOM FOR 2, THIS ONE NEEDS 3")) << "the next refusal tells the new room";
    // This is 2.5 seconds after the first refusal but 1.5 after the second, so a timer left over
    // from the first would already have cleared the message.
    Wait(1.5);
    EXPECT_TRUE(OnScreen("STOMACH IS FULL!")) << "for its own two seconds, not what was left of the first one's";
    ReachBase();
    EXPECT_FALSE(OnScreen("STOMACH IS FULL!")) << "a sale takes it down too";
}

TEST_F(StomachTest, StoresAnOverfillingBatchWholeAndFollowsItsStat) {
    CapacityManager::AddDrop({{kBone, 2}}, 9);
    // The batch takes 3 units where 1 is free, and is still stored whole: 9 and 3 make 12 of 10.
    // Drops adds up equal currencies over the batches, so the bones read 2 + 3 = 5.
    CapacityManager::AddDrop({{kPearl, 1}, {kBone, 3}}, 3);
    EXPECT_EQ(CapacityManager::CurrentCapacity(), 12);
    EXPECT_THAT(CapacityManager::Drops(), testing::ElementsAre(CurrencyAmount{kBone, 5}, CurrencyAmount{kPearl, 1}));
    EXPECT_TRUE(OnScreen("FULL"));

    // 12 of 10001 is no longer full. A limit this large is shortened to 10k, and the label to CAP.
    SetStat(StatName::CargoCapacity, 10001);
    EXPECT_FALSE(CapacityManager::IsFullCapacity());
    EXPECT_FALSE(OnScreen("FULL"));
    EXPECT_TRUE(OnScreen("CAP. (12/10k)"));
}

TEST_F(StomachTest, IsSoldAtABaseAndNeverSavedTogetherWithItsPrice) {
    // The wallet need not start at zero, so the sale is checked as a gain over these amounts.
    const double pearls = EconomyManager::GetCurrencyAmount(kPearl);
    const double bones = EconomyManager::GetCurrencyAmount(kBone);
    CapacityManager::AddDrop({{kBone, 0.4}, {kPearl, 100}}, 10);
    EXPECT_EQ(RowsShown(), 2u);
    // Runs in the middle of the sale, as money arrives. The batches must be gone by then, or a
    // save made at that moment would hold both the catch and its price, and loading it would pay
    // twice.
    EventManager::Economy::OnCurrencyIncreased.Add(&Player(),
                                                   [] { EXPECT_TRUE(EconomyManager::GetCarriage()->empty()); });
    ReachBase();
    EXPECT_DOUBLE_EQ(EconomyManager::GetCurrencyAmount(kPearl), pearls + 100);
    EXPECT_DOUBLE_EQ(EconomyManager::GetCurrencyAmount(kBone), bones + 0.4);
    EXPECT_FALSE(CapacityManager::IsFullCapacity());
    EXPECT_TRUE(OnScreen("CAPACITY (0/10)"));
    EXPECT_EQ(RowsShown(), 0u);
}

TEST_F(StomachTest, IsPouredAndNotSoldWhileTheEnergySystemRuns) {
    // The shipped drop gives way to the stand-in.
    Destroy(Part("Touch").Require<PlayerEnergySystemDrop>());
    game->Step();
    const RunningEnergy& energy = Part("Touch").Add<RunningEnergy>();
    CapacityManager::AddDrop({{kPearl, 3}}, 3);
    CapacityManager::AddDrop({{kPearl, 9}}, 3);
    ReachBase();
    // Of the 4 units poured, the first batch gives its 3 units with all 3 pearls. The second gives
    // 1 of its 3 units, and so a third of its 9 pearls. That leaves 2 units holding 6 pearls.
    EXPECT_THAT(energy.poured, testing::ElementsAre(CurrencyAmount{kPearl, 3}, CurrencyAmount{kPearl, 3}));
    EXPECT_EQ(CapacityManager::CurrentCapacity(), 2);
    EXPECT_EQ(CapacityManager::GetCurrencyByType(kPearl), 6);
}

TEST_F(StomachTest, DeathLeavesOnlyWhatCannotBeDropped) {
    // Takes the first currency that a death may not drop, so the test names none itself. The
    // assertion guards the dereference below, as the search yields the end when there is none.
    const auto kept = std::ranges::find_if(EnumValues<CurrencyType>(), &CurrencyManager::IsCanBeNotDropped);
    ASSERT_NE(kept, EnumValues<CurrencyType>().end());
    CapacityManager::AddDrop({{kBone, 5}, {*kept, 2}}, 10);
    // Far more damage than the player has points, so this one hit kills.
    REventHandler::PlayerActions::OnDamagePlayer.Invoke(1e6f, EnemyType::Bass, false);
    EXPECT_THAT(CapacityManager::Drops(), testing::ElementsAre(CurrencyAmount{*kept, 2}));
    EXPECT_EQ(CapacityManager::CurrentCapacity(), 1);
    EXPECT_FALSE(CapacityManager::IsFullCapacity());
}

TEST_F(StomachTest, KeepsItsBatchesOverARestart) {
    CapacityManager::AddDrop({{kBone, 2.5}}, 1);
    CapacityManager::AddDrop({{kPearl, 1}}, 2);
    // The pen is ground that outlasts the restart, and has no base on it.
    Player().Agent().SetPosition(FindInScenes<LevelSystem>()->GetTutorialSpawnPosition());
    Restart();
    EXPECT_EQ(CapacityManager::CurrentCapacity(), 3);
    // Batches are restored one by one, not merged: two remain, with 1 + 2 = 3 units of space
    // between them.
    EXPECT_EQ(CapacityManager::Carriages().size(), 2u);
    EXPECT_EQ(RowsShown(), 2u);
}

}  // namespace
}  // namespace zarv
