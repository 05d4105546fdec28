#include "engine/core/numbers.h"
#include "game/app/events/iap_shop_events.h"
#include "game/buildings/economy_buildings_test.h"
#include "game/buildings/energy/energy_cargo_capacity.h"
#include "game/hud/notifications/offline_notifications.h"
#include "game/player/stomach/capacity_manager.h"
#include "platform/notifications/local_notifications.h"

namespace zarv {
namespace {

/// The shipped store: it runs from level 8, holds 20, and gains one every 120 s.
class EnergyStoreJourney : public EconomyBuildingsTest {
protected:
    static EnergyCargoCapacity& Store() { return *FindInScenes<EnergyCargoCapacity>(Search::IncludeInactive); }
    static int Energy() { return Store().CurrentEnergyAmount(); }
    static int CellSize() { return Store().Cell()->MaxCapacityAmount(); }

    void StartRunning() {
        StartWith("");
        ReachLevel(8);
        ASSERT_TRUE(game->RunUntil([] { return Store().OnRunning(); }, 5));
    }

    /// So many units of cargo, each worth 10 bones.
    static void Carry(int units) { CapacityManager::AddDrop({{CurrencyType::c_fishbone, 10.0 * units}}, units); }

    void SellAtBase() {
        Leave();
        for (auto* base : FindAllInScenes<EnergyCargoCapacityIntractable>()) {
            GoTo(base->GetTransform().Position());
            return;
        }
    }
};

TEST_F(EnergyStoreJourney, WaitsForItsLevelAndThenMetersTheStomach) {
    StartWith("");
    EXPECT_FALSE(Store().OnRunning());
    SetWallet(0);
    Carry(30);
    SellAtBase();
    EXPECT_EQ(Wallet(), 300) << "below its level selling is not metered";

    ReachLevel(8);
    ASSERT_TRUE(game->RunUntil([] { return Store().OnRunning(); }, 5));
    EXPECT_EQ(Energy(), 20);
    EXPECT_EQ(Analytics("energy_system_started").size(), 1);

    SetWallet(0);
    Carry(CellSize() + 5);
    SellAtBase();
    EXPECT_EQ(Energy(), 19);
    EXPECT_EQ(Store().Cell()->CurrentAmount(), 5);
    EXPECT_EQ(Wallet(), 10.0 * (CellSize() + 5));
    EXPECT_EQ(CapacityManager::CurrentCapacity(), 0);
}

TEST_F(EnergyStoreJourney, RunningOutLeavesTheRestAboardUntilEnergyComesBackOffline) {
    StartRunning();
    Store().Consume(19);
    SetWallet(0);
    Carry(2 * CellSize());
    SellAtBase();
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(Wallet(), 10.0 * CellSize()) << "only the poured cargo is paid";
    EXPECT_EQ(CapacityManager::CurrentCapacity(), CellSize());
    EXPECT_TRUE(OnScreen("Out of energy! The rest stays aboard."));
    EXPECT_EQ(Analytics("energy_depleted").size(), 1);

    // Away for the rest of the running cycle and one more, which pays for the cargo left aboard.
    Restart(300);
    SellAtBase();
    EXPECT_EQ(Wallet(), 20.0 * CellSize());
    EXPECT_EQ(CapacityManager::CurrentCapacity(), 0);
    EXPECT_EQ(Energy(), 1);

    // A store that is full at the save gains nothing away, however long.
    Store().Gain(19);
    Restart(86400);
    EXPECT_EQ(Energy(), 20);
}

TEST_F(EnergyStoreJourney, AKillJustAfterASaleChargesItsEnergyOnce) {
    StartRunning();
    Store().Consume(18);
    Carry(CellSize());
    SellAtBase();
    ASSERT_EQ(Energy(), 1);
    Save();
    KillAndStart(0);
    ASSERT_TRUE(game->RunUntil([] { return Store().OnRunning(); }, 5));
    EXPECT_EQ(Energy(), 1);
    EXPECT_EQ(Store().Cell()->CurrentAmount(), 0);
}

TEST_F(EnergyStoreJourney, ThePartOfACycleLeftAtAKillIsKeptAcrossTwoLoads) {
    StartRunning();
    // The record is written at the consumption, with a whole cycle to run.
    Store().Consume(10);
    Wait(50);
    Save();
    KillAndStart(1000);
    // 1,050 s after the record: that cycle, seven more of 120 s, and 30 s to go on the next.
    // The clock has run on through the loading screen since.
    EXPECT_EQ(Energy(), 18);
    EXPECT_THAT(Store().GetGenerator()->TimeRemaining(), testing::AllOf(testing::Gt(25), testing::Le(30)));
    // Coming back to the game loads again, and must find the remainder that the catch-up set.
    game->Away(0);
    EXPECT_EQ(Energy(), 18);
    EXPECT_THAT(Store().GetGenerator()->TimeRemaining(), testing::AllOf(testing::Gt(25), testing::Le(30)));
}

TEST_F(EnergyStoreJourney, AClockSetBackKeepsTheCycleUnderWay) {
    StartRunning();
    // The record is written at the consumption, with a whole cycle to run.
    Store().Consume(10);
    Save();
    KillAndStart(-3 * 3600);
    ASSERT_TRUE(game->RunUntil([] { return Store().OnRunning(); }, 5));
    EXPECT_EQ(Energy(), 10) << "no time away, no energy";
    EXPECT_LE(Store().GetGenerator()->TimeRemaining(), 120);
    Wait(125);
    EXPECT_EQ(Energy(), 11);
}

TEST_F(EnergyStoreJourney, ShowsItsPanelOnceTheLevelUpScreenIsPutAway) {
    StartWith("");
    ReachLevel(8);
    ASSERT_TRUE(game->RunUntil([] { return OnScreen("Let's eat!").has_value(); }, 10));
    Press("Let's eat!");
    Wait(10);
    EXPECT_FALSE(OnScreen("ENERGY CAPACITY : 20 / 20"));
    Wait(8);
    EXPECT_TRUE(OnScreen("ENERGY CAPACITY : 20 / 20"));
}

TEST_F(EnergyStoreJourney, ItsPanelTakesThePlayerToTheShopsEnergy) {
    StartRunning();
    ASSERT_TRUE(game->RunUntil([] { return OnScreen("Let's eat!").has_value(); }, 10));
    Press("Let's eat!");
    Press("Energy/Badge/InfoButton");
    ASSERT_TRUE(game->RunUntil([] { return OnScreen("MORE ENERGY").has_value(); }, 5));
    std::vector<CurrencyType> sought;
    const Tracked listener;
    EventManager::IAPShop::OnIAPShopGoFindTo.Add(&listener, [&](CurrencyType type) { sought.push_back(type); });
    Press("EnergyInfo/Body/Panel/Content/Shop");
    EventManager::IAPShop::OnIAPShopGoFindTo.RemoveAll(&listener);
    EXPECT_EQ(sought, std::vector{CurrencyType::energy_cargocapacity});
    EXPECT_EQ(Analytics("shop_iap_popup_opened").size(), 1);
}

// Leaving the game with the store short of energy asks the device to say when it is full again; a full one asks
// nothing.
TEST_F(EnergyStoreJourney, LeavingShortOfEnergyLeavesAReminderForWhenItIsFull) {
    StartRunning();
    const auto reminder = [] {
        const auto& record = FindInScenes<OfflinePushNotificationController>()->NotificationDataRecord().Notifications;
        const auto found = std::ranges::find(record, OfflineNotificationTypes::EnergyReady,
                                             &OfflineNotificationDataDTO::NotificationType);
        return found == record.end() ? std::optional<int>() : ParseInt(found->NotificationId);
    };
    game->Away(0);
    EXPECT_FALSE(reminder()) << "a full store";

    Store().Consume(3);
    game->Away(0);
    const std::optional<int> id = reminder();
    ASSERT_TRUE(id);
    // Three units at 120 s each.
    Wait(350);
    EXPECT_EQ(LocalNotifications::Instance().Status(*id), LocalNotificationStatus::Scheduled);
    Wait(20);
    EXPECT_EQ(LocalNotifications::Instance().Status(*id), LocalNotificationStatus::Delivered);
    log.TakeInfos();
    log.TakeWarnings();
}

}  // namespace
}  // namespace zarv
