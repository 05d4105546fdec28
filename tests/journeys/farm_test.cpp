/*
 * Plays the farm through the running game, from its unlocking to its last level, and checks what
 * it earns near the creature, during time away and across restarts. The fixture's helpers build on
 * each other: an unlocked farm first, then its open panel, then the first upgrade that makes it
 * produce. The journeys act through buttons, wallet, game clock and wall clock, and read the
 * outcome from the screen, the wallet, the farm's details and the notification record. One plain
 * test feeds price lists straight to the configs without a game.
 */
#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"
#include "game/app/events/base_events.h"
#include "game/app/levels/level_system.h"
#include "game/buildings/buildings_test.h"
#include "game/buildings/farm/farm_collection.h"
#include "game/hud/notifications/offline_notifications.h"
#include "game/player/interaction/activity_radii.h"
#include "platform/notifications/local_notifications.h"

namespace zarv {
namespace {

class FarmJourney : public BuildingsTest {
protected:
    // Looks the farm up anew at each call, so the helpers below still work after a Restart has
    // rebuilt the scenes.
    static FarmController& Farm() { return *Ref(FindInScenes<FarmCollection>()->GetFarmController(FarmType::A)); }
    static FarmDetails& Details() { return Farm().GetFarmData().details; }
    static float Stored() { return Details().collectedAmount; }

    // Puts the farm level in the wallet and restarts, so the game loads with the farm at level 1.
    // The unlock event, which the first journey invokes itself, is not needed here.
    void StartWithFarm() {
        Start();
        SetWallet(1, CurrencyType::mq_farmLevel);
        Restart();
    }

    void OpenPanel() {
        GoTo(Farm().GetTransform().Position());
        Press("Farm");
    }

    /// The first yield upgrade, which makes 40 a minute; the store holds 400.
    void StartProducing() {
        // The wallet holds exactly the price: the 120 is gone after the purchase, which lets a
        // later test expect a wallet of 400 once a full store is collected.
        StartWithFarm();
        SetWallet(120);
        OpenPanel();
        Press("Income/Buy");
    }

    void SwimAway() { GoTo(LevelSystem::GetCurrentLevelDirectly()->level->playerTutorialStartPosition->Position()); }
};

TEST_F(FarmJourney, TheFarmEarnsNothingUntilItRisesAndIsUpgraded) {
    Start();
    GoTo(Farm().GetTransform().Position());
    game->Away(3600);
    EXPECT_FALSE(OnScreen("Farm"));

    SetWallet(1, CurrencyType::mq_farmLevel);
    EventManager::Base::OnFarmUnlocked.Invoke();
    Press("Great!");
    EXPECT_FALSE(Farm().GetFarmData().camera->vCam->IsActiveAndEnabled());
    Wait(1.5);
    Press("Farm");
    Wait(3);
    EXPECT_TRUE(OnScreen("0/400"));
    EXPECT_TRUE(OnScreen("Raise yield from 0 to 40"));
    EXPECT_FALSE(OnScreen("Collect").value().pressable);
    EXPECT_FALSE(OnScreen("Income/Buy").value().pressable);
    EXPECT_EQ(Analytics("upgrade_panel_opened").size(), 1);
}

TEST_F(FarmJourney, TimeAwayIsPaidAtTheTablesRateAndCollected) {
    StartProducing();
    SetStat(StatName::FarmIncome, 1.5);
    Wait(6.5);
    // 40 a minute is 2/3 a second, and the stat of 1.5 makes that 1 a second. After 6.5 seconds
    // the store holds 6, not 6.5, so income arrives in whole portions.
    EXPECT_NEAR(Stored(), 6, 0.01);

    game->Away(180);
    // The stat does not count for time away: 3 minutes at the plain 40 add 120 to the 6, where 1.5
    // times that would add 180. The restart below adds another 120, giving 246.
    EXPECT_NEAR(Stored(), 126, 2);
    Restart(180);
    EXPECT_NEAR(Stored(), 246, 8);

    // A clock that is set back takes nothing away.
    const float before = Stored();
    game->Away(-3600);
    EXPECT_NEAR(Stored(), before, 1);

    // A day at 40 a minute would make 57,600, so this shows that the store stops at its 400.
    Restart(86400);
    OpenPanel();
    Wait(2);
    EXPECT_TRUE(OnScreen("400/400"));
    Press("Collect");
    EXPECT_EQ(Wallet(), 400);
    Wait(3.5);
    EXPECT_TRUE(Stored() > 0 && Stored() < 5) << Stored();
}

TEST_F(FarmJourney, ComingBackPaysForTheTimeSinceTheLastSave) {
    StartProducing();
    SwimAway();
    EXPECT_FALSE(OnScreen("Collect"));
    WallClock::Advance(240);
    // Leaving for no time at all makes the game save here. The 240 seconds before it earn nothing
    // and the 120 after it earn 2 minutes at 40, which is 80; all 360 seconds would give 240.
    game->Away(0);
    WallClock::Advance(120);
    GoTo(Farm().GetTransform().Position());
    EXPECT_NEAR(Stored(), 80, 4);
}

TEST_F(FarmJourney, EveryLevelIsBoughtAfterItsUpgradesAndTheLastOffersNone) {
    StartWithFarm();
    SetWallet(1e7);
    OpenPanel();
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(Wallet(CurrencyType::mq_farmLevel), level);
        // The button for the next level must stay hidden until both upgrades have been bought four
        // times, so it is checked before each pair of purchases.
        for (int step = 0; step < 4; ++step) {
            EXPECT_FALSE(OnScreen("LevelUp"));
            Press("Income/Buy");
            Press("Capacity/Buy");
        }
        EXPECT_FALSE(OnScreen("Income/Buy"));
        if (level < 5) Press("LevelUp");
    }
    EXPECT_TRUE(OnScreen("Fully grown!"));
    EXPECT_FALSE(OnScreen("LevelUp"));
    // The event carries the level reached: the first one reports level 2, so the second, at index
    // 1, reports 3.
    EXPECT_TRUE(Analytics("building_upgraded").at(1).find(R"("building_level":3)") != std::string::npos);

    // Lowering the wallet's count does not lower the farm: after the restart it reads 5 again.
    SetWallet(2, CurrencyType::mq_farmLevel);
    Restart();
    EXPECT_EQ(Wallet(CurrencyType::mq_farmLevel), 5);
}

TEST_F(FarmJourney, ALevelWithoutAPriceIsNotOfferedAndAMixedPriceIsListed) {
    StartWithFarm();
    FarmConfigs& configs = *Farm().GetFarmData().configs;
    configs.levelUpSettings.AmountsForLevelUps.clear();
    auto& income = configs.collections->Get(FarmUpgradeType::Income)->configs->upgrades[0]->upgrades;
    // The pearls come first in the list, yet the buy button shows the fishbones and the pearls go
    // to the other costs.
    income[0].currencies = {{CurrencyType::c_pearl, 3}, {CurrencyType::c_fishbone, 555}};
    OpenPanel();
    Wait(0.5);
    EXPECT_EQ(OnScreen("Income/Buy/Cost/Amount").value().text, "555");
    EXPECT_EQ(OnScreen("Income/OtherCosts/Cost/Amount").value().text, "3");

    // Four steps of each upgrade and a full wallet would otherwise bring up the offer, so the
    // missing price alone keeps it away.
    Details().upgradeIncomeLevel = Details().upgradeCapacityLevel = 4;
    SetWallet(1e7);
    Wait(0.5);
    EXPECT_FALSE(OnScreen("LevelUp"));
}

TEST(FarmPrices, RemotePricesNeedFourEntries) {
    const auto prices = [](int count) {
        return ToJson(FarmConfigs::FarmLevelUpSettings{std::vector<CurrencyAmount>(count)});
    };
    const std::pair<std::string, int> cases[] = {{prices(5), 5}, {"", 4}, {prices(3), 1}, {"null", 1}, {"{oops", 1}};
    for (const auto& [remote, expected] : cases) {
        // The count tells where the prices came from: the config starts with 1, its own JSON holds
        // 4 and a good remote list 5. A remote list of 3 leaves the 1 in place and does not fall
        // back to the JSON.
        FarmConfigs configs{.levelUpSettings = {{CurrencyAmount{}}}, .jsonStr = {prices(4)}};
        configs.ReadLevelUpPrices(remote);
        EXPECT_EQ(std::ssize(configs.levelUpSettings.AmountsForLevelUps), expected) << remote;
    }
}

TEST_F(FarmJourney, OnlyTheCreaturesRadiusStartsTheFarmEvenWhenItComesToAStayer) {
    StartProducing();
    SwimAway();
    Wait(2);
    const float away = Stored();
    // Something that rests in the farm's surroundings earns nothing, however long it stays there.
    SphereCollider& visitor =
        Object::Create("Visitor").Add<SphereCollider>([](SphereCollider& ball) { ball.SetRadius(2); });
    visitor.GetTransform().SetPosition(Farm().GetTransform().Position());
    Wait(3);
    EXPECT_NEAR(Stored(), away, 0.01);

    // Once it carries the creature's radius it counts as the creature, though it never left.
    visitor.GetObject().Add<NotificationActivityRadius>();
    Wait(3);
    // Three seconds at 2/3 a second make about 2, so a gain of more than 1 leaves room for the
    // moment the farm takes to start.
    EXPECT_GT(Stored(), away + 1);
    visitor.GetTransform().SetPosition(visitor.GetTransform().Position() + Vec3(0, 0, 200));
    Wait(1);
    const float gone = Stored();
    Wait(3);
    EXPECT_NEAR(Stored(), gone, 0.01) << "it pauses when the visitor leaves";
}

// Leaving the game asks the device to say when the farm is full; a farm that makes nothing is never full, so it asks
// nothing.
TEST_F(FarmJourney, LeavingAFarmThatEarnsLeavesAReminderForWhenItIsFullAndOneThatEarnsNothingNone) {
    // Gives the id of the recorded farm reminder, or nothing when the record holds none.
    const auto reminder = [] {
        const auto& record = FindInScenes<OfflinePushNotificationController>()->NotificationDataRecord().Notifications;
        const auto found = std::ranges::find(record, OfflineNotificationTypes::FarmReady,
                                             &OfflineNotificationDataDTO::NotificationType);
        return found == record.end() ? std::optional<int>() : ParseInt(found->NotificationId);
    };
    StartWithFarm();
    ASSERT_EQ(Farm().GetFarmData().IncomePerSecond(), 0);
    game->Away(0);
    EXPECT_FALSE(reminder()) << "a farm without yield";

    SetWallet(120);
    OpenPanel();
    Press("Income/Buy");
    game->Away(0);
    const std::optional<int> id = reminder();
    ASSERT_TRUE(id);
    // 400 at 40 a minute.
    Wait(590);
    // The store fills after 600 seconds, so the reminder must still wait at 590 and be out at 610.
    EXPECT_EQ(LocalNotifications::Instance().Status(*id), LocalNotificationStatus::Scheduled);
    Wait(20);
    EXPECT_EQ(LocalNotifications::Instance().Status(*id), LocalNotificationStatus::Delivered);
    log.TakeInfos();
    log.TakeWarnings();
}

}  // namespace
}  // namespace zarv
