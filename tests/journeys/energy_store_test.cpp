#include "engine/core/numbers.h"
#include "game/app/events/iap_shop_events.h"
#include "game/buildings/economy_buildings_test.h"
#include "game/buildings/energy/energy_cargo_capacity.h"
#include "game/buildings/energy/energy_ui.h"
#include "game/companions/bots/bot_shop_base.h"
#include "game/companions/bots/bot_ui.h"
#include "game/companions/bots/ui_bot_upgrade.h"
#include "game/hud/notifications/offline_notifications.h"
#include "game/player/stomach/capacity_manager.h"
#include "game/shop/store/shop_controller.h"
#include "game/shop/store/shop_energy_page.h"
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

// Each bot's pour shows its picture beside the store's button, one after the other; the creature's own pours show
// nothing.
TEST_F(EnergyStoreJourney, TheFeedShowsEachBotsPourInTurnAndNoneOfTheCreatures) {
    StartRunning();
    // The HUD's widgets start on the frame after the store.
    ASSERT_TRUE(game->RunUntil([] { return OnScreen("Energy/Badge/InfoButton").has_value(); }, 2));
    const EnergyCargoCapacityTransferorUI& feed = *FindInScenes<EnergyCargoCapacityTransferorUI>();
    Store().TransferAmount({.transferorType = EnergyCargoCapacityTransferorType::Gatherer, .transferAmount = 1});
    Store().TransferAmount({.transferorType = EnergyCargoCapacityTransferorType::Player, .transferAmount = 1});
    Store().TransferAmount({.transferorType = EnergyCargoCapacityTransferorType::Hunter, .transferAmount = 1});

    // What the feed shows, frame by frame: the texts of its items on the screen, and for how many frames in a row.
    std::vector<std::pair<std::string, int>> shown;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        game->Step();
        std::vector<std::string> now;
        for (const EnergyCargoCapacityTransferorInfoItem* item :
             FindAllInScenes<EnergyCargoCapacityTransferorInfoItem>()) {
            now.push_back(item->GetObject().FindInChildren<Text>()->GetText());
        }
        ASSERT_LE(now.size(), 1U) << "two items at once at frame " << frame;
        const std::string text = now.empty() ? "" : now.front();
        if (shown.empty() || shown.back().first != text) shown.emplace_back(text, 0);
        ++shown.back().second;
    }
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0].first, "<sprite name=Gatherer>");
    EXPECT_EQ(shown[1].first, "<sprite name=Hunter>");
    EXPECT_EQ(shown[2].first, "");
    // About two seconds each: in, a hold of one, and out.
    for (int index : {0, 1}) EXPECT_THAT(shown[index].second, testing::AllOf(testing::Ge(115), testing::Le(125)));
    EXPECT_FALSE(feed.IsQueueProcessing());

    // The creature's selling at the base pours into the store, and shows nothing.
    Carry(CellSize() + 1);
    SellAtBase();
    Wait(1);
    EXPECT_TRUE(FindAllInScenes<EnergyCargoCapacityTransferorInfoItem>().empty());
    EXPECT_FALSE(feed.IsQueueProcessing());
}

// The shop's energy page waits for the store, and then stands just before the upgrades.
TEST_F(EnergyStoreJourney, TheShopsEnergyPageWaitsForTheStoreAndStandsBeforeTheUpgrades) {
    StartWith("");
    auto* tab = FindInScenes<UIShopTabMain>(Search::IncludeInactive);
    const auto names = [tab] {
        std::vector<ShopPanelNames> found;
        for (const UIShopPanel* page : tab->Panels()) found.push_back(page->Configs().panelName);
        return found;
    };
    const auto energyPage = [] {
        for (auto* page : FindAllInScenes<UIShopPanelCurrency>(Search::IncludeInactive)) {
            if (page->Configs().panelName == ShopPanelNames::Energy) return page;
        }
        throw std::runtime_error("the shop has no energy page");
    };
    EXPECT_FALSE(energyPage()->GetObject().ActiveSelf());
    EXPECT_THAT(names(), testing::Not(testing::Contains(ShopPanelNames::Energy)));

    ReachLevel(8);
    ASSERT_TRUE(game->RunUntil([] { return Store().OnRunning(); }, 5));
    Wait(0.5);
    EXPECT_TRUE(energyPage()->GetObject().ActiveSelf());
    const std::vector<ShopPanelNames> after = names();
    const auto upgrades = std::ranges::find(after, ShopPanelNames::Upgrades);
    ASSERT_NE(upgrades, after.begin());
    ASSERT_NE(upgrades, after.end());
    EXPECT_EQ(*std::prev(upgrades), ShopPanelNames::Energy);
    EXPECT_EQ(std::ranges::count(after, ShopPanelNames::Energy), 1);

    // A tab without upgrades, as each sea's is, takes the page last.
    auto* sea = FindInScenes<UIShopTabLevel1>(Search::IncludeInactive);
    std::vector<UIShopPanel*> pages = sea->Panels();
    ASSERT_FALSE(pages.empty());
    EnergyCargoCapacityShopVisibilityUI::InsertPage(pages, *energyPage());
    EXPECT_EQ(pages.size(), sea->Panels().size() + 1);
    EXPECT_EQ(pages.back(), energyPage());
    EXPECT_EQ(pages.front(), sea->Panels().front());
}

// The info panel's row of bots shows once the player owns a bot, bought now or before.
TEST_F(EnergyStoreJourney, TheInfoPanelsBotsRowShowsOnceTheFirstBotIsBought) {
    StartRunning();
    const auto row = [] { return &FindInScenes<EnergyInfoPanelBotVisibility>(Search::IncludeInactive)->GetObject(); };
    EXPECT_FALSE(row()->ActiveSelf());

    SetWallet(20000);
    for (BotShopBase* shop : FindAllInScenes<BotShopBase>(Search::IncludeInactive)) {
        if (shop->area != BotShopArea::CoralSea) continue;
        for (const Ref<UIBotUpgrade>& upgrade : shop->localData.hud->screen->Rows()) {
            if (upgrade->UpdateType() == BotShopUpdateType::GathererCount) upgrade->UpgradeButtonOnClick();
        }
    }
    EXPECT_TRUE(row()->ActiveSelf());

    Save();
    Restart();
    EXPECT_TRUE(row()->ActiveSelf());
    Press("Energy/Badge/InfoButton");
    EXPECT_TRUE(game->RunUntil([] { return OnScreen("Bots/Rule").has_value(); }, 5));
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
