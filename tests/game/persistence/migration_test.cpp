/*
 * Stores save data in the older key-value form, starts the data layer and checks what the
 * repositories and RStorage then hold. The tests drive PersistenceTest::Start, which on a repeated
 * call drops the container and begins a new run, so expectations after a second Start look at
 * reloaded data. Old keys must be in place before the step that migrates them: in the first two
 * tests that is Start itself, in the subscription test it is a getter called later.
 */
#include "engine/core/json.h"
#include "game/persistence/persistence_test.h"
#include "game/persistence/repositories/r_data_black_market.h"
#include "game/persistence/repositories/r_data_bots.h"
#include "game/persistence/repositories/r_data_cooler.h"
#include "game/persistence/repositories/r_data_currency.h"
#include "game/persistence/repositories/r_data_experience.h"
#include "game/persistence/repositories/r_data_farm.h"
#include "game/persistence/repositories/r_data_iap.h"
#include "game/persistence/repositories/r_data_main_quest.h"
#include "game/persistence/repositories/r_data_player.h"
#include "game/persistence/repositories/r_data_purchase_gate.h"
#include "game/persistence/repositories/r_data_quest.h"
#include "game/persistence/repositories/r_data_subscription.h"
#include "game/persistence/repositories/r_data_upgrade.h"
#include "game/persistence/repositories/r_data_wait_time.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using MigrationTest = PersistenceTest;

// The keys and values lists are parallel: a key belongs to the value at the same position, so a
// new entry has to go into both at the same place. In ints, the fourth key,
// BOTS_HunterBotCount_AREA_2, gets the fourth value, 4. Many of the strings are JSON documents
// stored as text, which is why their quotes are escaped inside a raw literal.
constexpr const char* kLegacyFile = R"json({
  "enableEncryption": true, "autoSaveOnQuit": true,
  "bools": {
    "keys": ["TutorialFinish", "PURCHASE_GATE_IS_OPEN_4", "PURCHASE_GATE_IS_OPEN_5", "IAP_INFINITE_SHELLBLUEKEY",
             "MainQuest_Kustov_COMPLETED", "Subscription_Active"],
    "values": [false, true, true, true, true, true] },
  "ints": {
    "keys": ["HP_UPGRADE", "COOLER_LEVEL_9", "COOLER_LEVEL_10", "BOTS_HunterBotCount_AREA_2",
             "BOTS_HunterBotCargoLevel_AREA_2", "Eat_Fish_Count"],
    "values": [3, 2, 5, 4, 6, 81] },
  "vector3": { "keys": ["PLAYER_LAST_POSITION"], "values": [{"x": 1.5, "y": 0, "z": -8}] },
  "strings": {
    "keys": ["c_pearl_AMOUNT", "q_skull_AMOUNT", "Last_Collected_Carriage", "LEVEL_", "BLACKMARKET_UPGRADE_Cargo",
             "BossHunt_CrabBoss", "FARM_A", "Abyss_QUEST", "Rudder_CatchTheSubMarine_4_QUEST",
             "Rudder_CatchTheOrca_1_QUEST", "Jets_CatchTheOrca_2_QUEST", "WAIT_TIME_TARGET_Control_Panel_TAGEngine2",
             "CP_Engine2", "CP_Ruddler", "First_Login_Date", "Subscription_Type", "Milestone_MoldField"],
    "values": ["{\"value\":250.0}", "{\"value\":4}", "[{\"currencyDrops\":[],\"capacity\":2}]",
               "{\"level\":3,\"minExp\":10,\"currentExp\":25}", "{\"marketLevel\":1,\"currentUpgradeLevel\":7}",
               "{\"huntCount\":2,\"upgrades\":null}", "{\"type\":1,\"level\":2,\"exitTime\":\"3/4/2024 5:06:07 PM\"}",
               "{\"fullComplete\":true,\"baseTransform\":null,\"need\":{\"type\":9,\"amount\":5},\"state\":2}",
               "{\"state\":2}", "{\"state\":1}", "{\"state\":3}", "2024-03-05 10:00:00",
               "{\"didRepairStart\":true}", "{\"didRepairStart\":true}", "yesterday", "monthly",
               "{\"currentIndex\":3}"] }
})json";

TEST_F(MigrationTest, AnOlderVersionsPreferencesBecomeTheSavedGame) {
    dataFolder.Write(kPlainPrefs, kLegacyFile);
    Start();
    // What follows is read from the storage that the first start saved, with nothing left to migrate from.
    LocalPrefs::ClearAll();
    Start();

    EXPECT_EQ(Data<RDataCurrency>().GetCurrencyAmount(CurrencyType::c_pearl), 250);
    // Currencies are split by kind: the pearls do not appear here, and q_skull has to be the sole
    // entry of the Quest list.
    EXPECT_THAT(*Storage().CurrencyDataModel->Quest, ElementsAre(CurrencyAmount{CurrencyType::q_skull, 4}));
    EXPECT_EQ(Data<RDataCurrency>().GetCarriage()->at(0).capacity, 2);
    EXPECT_EQ(Data<RDataExperience>().GetLevel()->currentExp, 25);
    EXPECT_EQ(Data<RDataPlayer>().GetPlayerLastPosition(), Vec3(1.5f, 0, -8));
    EXPECT_EQ(Data<RDataUpgrade>().GetUpgradeLevel(UpgradeType::HP), 3);
    EXPECT_EQ(Storage().PlayerDataModel->EatCount, 81);
    EXPECT_EQ(Data<RDataBlackMarket>().GetUpgradeDetails(BlackMarketUpgradeType::Cargo).currentUpgradeLevel, 7);
    // The old data names Cargo alone, yet the list has 25 entries, so migration also fills in
    // upgrades that have no key.
    EXPECT_EQ(Storage().MarketDataModel->Details->size(), 25u);
    // COOLER_LEVEL_10 and PURCHASE_GATE_IS_OPEN_5 are in the old data too. Comparing the whole
    // JSON shows that neither is taken over, which a lookup of 9 or 4 would not reveal.
    EXPECT_EQ(ToJson(Storage().CoolerDataModel), R"({"Coolers":[{"indx":9,"lvl":2}]})");
    EXPECT_EQ(ToJson(Storage().PlayerDataModel->GateInfos), R"([{"id":4,"open":true}])");
    EXPECT_EQ(Storage().BossDataModel->Upgrades->at(2).bossHuntData->huntCount, 2);
    EXPECT_EQ(Data<RDataBots>().GetBotCountLevel(BotType::Hunter, 2), 4);
    EXPECT_EQ(Data<RDataBots>().GetBotCapacityLevel(BotType::Hunter, 2), 6);
    EXPECT_TRUE(Data<RDataIAP>().GetInfiniteShellBlueKey());
    EXPECT_FALSE(Data<RDataIAP>().GetInfiniteBottleKey());
    // The old text has the month first and a 12-hour clock: 3/4/2024 5:06:07 PM becomes 4 March,
    // 17:06:07.
    EXPECT_EQ(Data<RDataFarm>().GetFarmDetails(FarmType::A).exitTime, "2024-03-04 17:06:07");
    EXPECT_EQ(Storage().RewardDataModel->Milestones->at(0).CurrentIndex, 3);
    EXPECT_EQ(Data<RDataSubscription>().GetSubscriptionType(), SubscriptionType::Monthly);

    EXPECT_TRUE(Data<RDataMainQuest>().GetQuestCompleted("MainQuest_Kustov"));
    EXPECT_EQ(Data<RDataQuest>().GetQuest("Abyss")->questDetailData->questNeed->amount, 5);
    // Rudder has two keys, numbered 4 with state 2 and 1 with state 1; the result is one past the
    // higher number, 4 + 1 = 5. The single Jets key has state 3 and leaves the index at -1.
    EXPECT_EQ(Data<RDataQuest>().GetSerialQuest("Rudder")->currentQuestIndex, 5);
    EXPECT_EQ(Data<RDataQuest>().GetSerialQuest("Jets")->currentQuestIndex, -1);
    // The target was stored under Engine2, the old name by which the Cabin panel is still found.
    EXPECT_EQ(Data<RDataWaitTime>().GetControlPanelTargetTime("Cabin"), DateTime(2024, 3, 5, 10));
    EXPECT_TRUE(Data<RDataWaitTime>().GetIsControlPanelCountdownStarted("Cabin"));
    // CP_Ruddler says that the repair started, but unlike Engine2 it has no wait time target, and
    // its countdown does not count as started.
    EXPECT_FALSE(Data<RDataWaitTime>().GetIsControlPanelCountdownStarted("Rudder"));
}

TEST_F(MigrationTest, OneBrokenRepositoryDoesNotCostTheOthersTheirData) {
    // Text that cannot be parsed makes one repository fail. Exactly one error may be logged, and
    // the pearls must still arrive.
    LocalPrefs::SetString("MAILBOX", "{broken");
    LocalPrefs::SetBool("TutorialFinish", false);
    LocalPrefs::SetString("c_pearl_AMOUNT", R"({"value":250})");
    Start();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Error while copying data to storage for RDataMailBox")));
    Start();
    EXPECT_EQ(Data<RDataCurrency>().GetCurrencyAmount(CurrencyType::c_pearl), 250);
}

TEST_F(MigrationTest, ASubscriptionMigratesAfterAnUpdateEvenPastTheTutorial) {
    Start();
    SaveAndStart();
    LocalPrefs::SetString("First_Login_Date", "long ago");
    LocalPrefs::SetBool("Subscription_Active", true);
    // Taken after SaveAndStart, because Start destroys the container and with it the repositories
    // that earlier references point to.
    auto& subscription = Data<RDataSubscription>();
    EXPECT_EQ(subscription.GetFirstLoginDate(), "");

    // Past the tutorial, old keys are left alone until this flag is set; the next getter call then
    // migrates them and removes them from LocalPrefs.
    RDataSubscription::SetVersionUpdated(true);
    EXPECT_EQ(subscription.GetFirstLoginDate(), "long ago");
    EXPECT_TRUE(subscription.GetSubscriptionActive());
    EXPECT_FALSE(LocalPrefs::HasKey("Subscription_Active"));

    // A key that turns up after the migration must not replace the migrated value.
    LocalPrefs::SetString("First_Login_Date", "again");
    EXPECT_EQ(subscription.GetFirstLoginDate(), "long ago");
}

}  // namespace

}  // namespace zarv
