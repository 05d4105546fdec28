/*
 * Exercises the repositories one by one on a started data layer: values are written through a
 * repository, then read back at once, after SaveAndStart or straight from the RStorage models. Two
 * stores are involved, the RStorage models and the key-value LocalPrefs, and they behave
 * differently when the tutorial is unfinished. Several tests pin down whether a getter hands out
 * the stored record or a detached one, since that decides whether a caller's change is saved.
 */
#include "game/persistence/persistence_test.h"
#include "game/persistence/repositories/r_data_companion.h"
#include "game/persistence/repositories/r_data_control_panel.h"
#include "game/persistence/repositories/r_data_converter.h"
#include "game/persistence/repositories/r_data_currency.h"
#include "game/persistence/repositories/r_data_daily_reward.h"
#include "game/persistence/repositories/r_data_farm.h"
#include "game/persistence/repositories/r_data_farm_factory.h"
#include "game/persistence/repositories/r_data_iap.h"
#include "game/persistence/repositories/r_data_mail_box.h"
#include "game/persistence/repositories/r_data_offer_deal.h"
#include "game/persistence/repositories/r_data_puzzle.h"
#include "game/persistence/repositories/r_data_quest.h"
#include "game/persistence/repositories/r_data_settings.h"
#include "game/persistence/repositories/r_data_spawner_system.h"
#include "game/persistence/repositories/r_data_spawner_timer.h"
#include "game/persistence/repositories/r_data_wait_time.h"
#include "game/persistence/repositories/r_infestation_quest_data.h"
#include "game/persistence/repositories/settings_bus.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RepositoriesTest : public PersistenceTest {
protected:
    // Gives every test a container and loaded storage, without which neither Data nor Storage
    // could be used.
    void SetUp() override { Start(); }
};

TEST_F(RepositoriesTest, EveryCurrencyKeepsItsOwnAmount) {
    int mainCount = 0;
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        // The second write has to replace this one. Adding would give 1 too much, and each
        // currency gets a different amount, so that mixed-up entries show.
        Data<RDataCurrency>().SetCurrencyAmount(type, 1);
        Data<RDataCurrency>().SetCurrencyAmount(type, static_cast<int>(type) + 0.5);
        mainCount += RDataCurrency::IsMainCurrency(type);
    }
    SaveAndStart();
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        EXPECT_EQ(Data<RDataCurrency>().GetCurrencyAmount(type), static_cast<int>(type) + 0.5) << EnumName(type);
    }
    EXPECT_EQ(mainCount, 43);
    // The exact size also shows that writing a currency twice leaves no second entry in the list.
    EXPECT_EQ(Storage().CurrencyDataModel->Quest->size(), 112u);
}

TEST_F(RepositoriesTest, StoredRecordsAreSharedAndAbsentOnesAreNotStored) {
    // The getter returns the stored list itself, so the push needs no setter to be saved.
    Data<RDataCurrency>().GetCarriage()->push_back({{}, 3});
    Data<RDataConverter>().GetData(ConverterType::MoldField)->currentCollect = 2;
    Data<RDataCompanion>().GetBuildingData(Companions::Rizid)->upgrades->push_back({.level = 4});
    const auto need = std::make_shared<QuestNeed>();
    // No such quest is stored yet, so this is a detached record that counts only once SetQuest has
    // taken it.
    const auto quest = Data<RDataQuest>().GetQuest("Abyss");
    quest->questDetailData->questNeed = need;
    Data<RDataQuest>().SetQuest(quest);
    // Changed after SetQuest, yet 6 is what is read after the restart: the repository keeps the
    // pointer and does not copy the record.
    need->depositAmount = 6;

    // These four records do not exist yet and are never handed to a setter, so the changes end
    // with the temporary objects.
    Data<RDataQuest>().GetQuest("TheDeal")->questDetailData->isQuestCompleted = true;
    Data<RDataIAP>().GetShopTabCurrencyData("Main").openedCurrencies->push_back(CurrencyType::c_pearl);
    Data<RDataOfferDeal>().GetActiveOfferDealsData().ids->push_back(OfferDealIdentifiers::ArchEnemy);
    Data<RDataFarmFactory>().GetFarmFactoryRData(FarmFactoryType::Pearl)->products->emplace_back();
    SaveAndStart();

    EXPECT_EQ(Data<RDataCurrency>().GetCarriage()->at(0).capacity, 3);
    EXPECT_EQ(Data<RDataConverter>().GetData(ConverterType::MoldField)->currentCollect, 2);
    EXPECT_EQ(Data<RDataCompanion>().GetBuildingData(Companions::Rizid)->upgrades->at(0).level, 4);
    EXPECT_EQ(Data<RDataQuest>().GetQuest("Abyss")->questDetailData->questNeed->depositAmount, 6);
    // Only Abyss was set; asking for TheDeal must not have added it.
    EXPECT_EQ(Storage().QuestDataModel->Quests->size(), 1u);
    EXPECT_THAT(*Data<RDataIAP>().GetShopTabCurrencyData("Main").openedCurrencies, IsEmpty());
    EXPECT_THAT(*Data<RDataOfferDeal>().GetActiveOfferDealsData().ids, IsEmpty());
    EXPECT_THAT(*Storage().FarmFactoryDataModel->Factories, IsEmpty());
}

TEST_F(RepositoriesTest, KeyValueRecordsOutlastTheResetOfAnUnfinishedTutorial) {
    const auto spawner = Data<RDataSpawnerSystem>().GetData("12");
    EXPECT_FALSE(spawner->Id);
    spawner->Id = "12";
    spawner->DateTime = DateTime(2025, 1, 2, 3, 4, 5).AddMilliseconds(250);
    Data<RInfestationQuestData>().SetControlPanelDetails({{.index = 2, .didCollect = true}});
    Data<RDataSpawnerTimer>().SetSpawnerTime(0, "soon", SpawnerTimerTag::CrabBoss_Spawner_Timer_TAG);
    // Saves LocalPrefs alone and leaves the tutorial unfinished, so the following Start discards
    // the RStorage models and these records survive only as key-value entries.
    Data<IRepository>().Save();
    Start();

    // The expected text ends within the fraction, so further digits after .25 do not matter.
    EXPECT_THAT(LocalPrefs::GetString("Spawner_12"), HasSubstr(R"("DateTime":"2025-01-02T03:04:05.25)"));
    EXPECT_EQ(Data<RDataSpawnerSystem>().GetData("12")->DateTime.Ticks(), spawner->DateTime.Ticks());
    EXPECT_EQ(Data<RInfestationQuestData>().GetControlPanelDetails().at(0).index, 2);
    EXPECT_EQ(LocalPrefs::GetString("S_T_T__CrabBoss_Spawner_Timer_TAG0"), "soon");
}

TEST(IsoDateTime, IsWrittenAsTheIsoPatternAndReadBack) {
    // Picked edges: the zero date, a whole second, a fraction, a leap day, a year of three digits
    // that needs padding, a single tick and the largest date.
    std::vector<DateTime> dates{DateTime(),
                                DateTime(2025, 1, 2, 3, 4, 5),
                                DateTime(2025, 12, 31, 23, 59, 59).AddMilliseconds(250),
                                DateTime(2024, 2, 29, 12, 0, 0),
                                DateTime(999, 3, 1, 0, 0, 1),
                                DateTime::FromTicks(1),
                                DateTime::MaxValue()};
    // A walk over the whole calendar with an odd stride, so that every part of the date and of the time takes
    // many values, whole seconds and fractions alike.
    constexpr std::int64_t kStride = 1'234'567'890'123'457;
    // Stopping one stride short of the maximum keeps the last addition within the valid range.
    for (std::int64_t ticks = 0; ticks <= DateTime::MaxValue().Ticks() - kStride; ticks += kStride) {
        dates.push_back(DateTime::FromTicks(ticks));
        // Cuts the fraction off, so both written forms are covered: 1234567890123457 ticks become
        // 1234567890000000.
        dates.push_back(DateTime::FromTicks(ticks - ticks % TimeSpan::kTicksPerSecond));
    }
    for (const DateTime date : dates) {
        const std::string text = IsoDateTime(date).ToString();
        const bool isWholeSecond = date.Ticks() % TimeSpan::kTicksPerSecond == 0;
        // A whole second is written without a fraction, anything else with all seven digits.
        EXPECT_EQ(text, date.ToString(isWholeSecond ? "yyyy-MM-dd\\THH:mm:ss" : "yyyy-MM-dd\\THH:mm:ss.fffffff"));
        EXPECT_EQ(IsoDateTime::Parse(text), date) << text;
    }
}

TEST_F(RepositoriesTest, APanelsSerialQuestNeverGoesBack) {
    auto& quests = Data<RDataQuest>();
    // The record inside is named Rudder in every case, even when it is stored under Jets.
    const auto at = [](int index, QuestState state) {
        return SerialQuestData{{"Rudder", std::make_shared<QuestDetailData>(QuestDetailData{.state = state})}, index};
    };
    quests.SetSerialQuest("Jets", at(3, QuestState::Ongoing));
    // Index 2 is behind the stored 3, so the write is ignored although its state is Completed. The
    // same index 3 is accepted below.
    quests.SetSerialQuest("Jets", at(2, QuestState::Completed));
    EXPECT_EQ(quests.GetSerialQuest("Jets")->questDetailData->state, QuestState::Ongoing);
    quests.SetSerialQuest("Jets", at(3, QuestState::Completed));
    EXPECT_EQ(quests.GetSerialQuest("Jets")->questDetailData->state, QuestState::Completed);
    // The lookup follows the name given to the setter, not the one in the record, so Rudder still
    // has no serial quest and reports -1.
    EXPECT_EQ(quests.GetSerialQuest("Rudder")->currentQuestIndex, -1);
}

TEST_F(RepositoriesTest, PanelsAnswerToTheirOldNamesAndKeepTheirCountdown) {
    auto& panels = Data<RDataControlPanel>();
    auto& waits = Data<RDataWaitTime>();
    // Marking a panel that has no record must not create one.
    waits.SetIsCountdownFinished("Cabin", true);
    EXPECT_THAT(*Storage().ControlPanelDataModel->Details, IsEmpty());
    // Without a target the current time is returned, which leaves nothing to wait for.
    EXPECT_EQ(waits.GetControlPanelTargetTime("Cabin"), DateTime::Now());

    const DateTime target = DateTime::Now().AddMinutes(5);
    waits.SetControlPanelTargetTime("Engine2", target);
    // Replacing the details must leave the target set through Engine2 untouched, as both names
    // lead to one record.
    panels.SetControlPanelDetails("Cabin", std::make_shared<ControlPanelDetails>(true));
    EXPECT_EQ(waits.GetControlPanelTargetTime("Cabin"), target);
    EXPECT_TRUE(panels.GetControlPanelDetails("Engine2")->didRepairStart);
    const auto rudder = panels.GetControlPanelDetails("Ruddler");
    // Compares pointers: Ruddler and Rocket give the same object, not merely equal ones.
    EXPECT_EQ(rudder, panels.GetControlPanelDetails("Rocket"));

    // This setter does nothing under the name Rudder; it takes Ruddler, while the getter finds the
    // result under Rudder.
    waits.SetCountdownStarted("Rudder", true);
    EXPECT_FALSE(waits.GetIsCountdownStarted("Rudder"));
    waits.SetCountdownStarted("Ruddler", true);
    EXPECT_TRUE(waits.GetIsCountdownStarted("Rudder"));
}

TEST_F(RepositoriesTest, AnExitTimeThatIsNoDateGivesNoOfflineTime) {
    // Only the unreadable date is dropped; the level beside it is kept.
    Data<RDataFarm>().SetFarmDetails(FarmType::A, {.type = FarmType::A, .level = 2, .exitTime = "garbage"});
    EXPECT_EQ(Data<RDataFarm>().GetFarmDetails(FarmType::A).level, 2);
    EXPECT_EQ(Data<RDataFarm>().GetFarmDetails(FarmType::A).exitTime, std::nullopt);

    RizidData companion;
    companion.lastExitTime = "garbage";
    Data<RDataCompanion>().SetData(Companions::Rizid, companion);
    // Here the unreadable date becomes the current time, so the elapsed time is zero.
    EXPECT_EQ(Data<RDataCompanion>().GetData(Companions::Rizid)->lastExitTime, DateTime::Now().ToString());
}

TEST_F(RepositoriesTest, MailTakesTheIdAfterTheLargest) {
    auto& mail = Data<RDataMailBox>();
    Storage().MailBoxDataModel->MailBox = nullptr;
    EXPECT_EQ(mail.AddMailBoxData({}), 1);
    // Put in front, so that the list reads 5, 1. The next id is 5 + 1 = 6, where counting on from
    // the last entry would give 2.
    mail.GetMailBox()->MailBoxDatas.insert(mail.GetMailBox()->MailBoxDatas.begin(), {.Id = 5});
    EXPECT_EQ(mail.AddMailBoxData({}), 6);
    mail.MarkRewardAsClaimed(6);
    // An unknown id is ignored.
    mail.MarkRewardAsClaimed(99);
    EXPECT_TRUE(mail.GetMailBox()->MailBoxDatas.back().IsClaimed);
    EXPECT_FALSE(mail.GetMailBox()->MailBoxDatas.front().IsClaimed);
}

TEST_F(RepositoriesTest, SettingsHaveTheirDefaultsAndAreStoredBeforeTheyAreAnnounced) {
    std::vector<bool> seen;
    for (const auto type : EnumValues<SettingsItemType>()) seen.push_back(Data<RDataSettings>().GetToggleSetting(type));
    EXPECT_THAT(seen, ElementsAre(true, true, true, false, false));

    // Starts empty, so the comparison with false also proves that the handler ran. The handler
    // reads the setting back through the bus, which shows the new value only if it was stored
    // before the announcement.
    std::optional<bool> stored;
    SettingsBus::OnSettingsItemToggled.Add(
        &Data<RDataSettings>(), [&](SettingsItemType type, bool) { stored = (*SettingsBus::GetToggle)(type); });
    Data<RDataSettings>().SetToggleSetting(SettingsItemType::Haptic, false);
    EXPECT_EQ(stored, false);
    // The fallback is true, so a missing key would fail here.
    EXPECT_FALSE(LocalPrefs::GetBool("SETTINGS_NAMEHaptic", true));
}

TEST_F(RepositoriesTest, TheBreakablePuzzleKeepsItsPieceCount) {
    Storage().BreakablePuzzleDataModel->DroppedPieceCount = 2;
    // The 9 passed in is ignored and the stored count of 2 stays; only the state is taken over.
    Data<RDataPuzzle>().SetBreakablePuzzleRData({{PuzzleState::InQuest, 9}, 0, true});
    EXPECT_EQ(Data<RDataPuzzle>().GetBreakablePuzzleRData().state, PuzzleState::InQuest);
    EXPECT_EQ(Data<RDataPuzzle>().GetBreakablePuzzleRData().droppedPieceCount, 2);
}

TEST_F(RepositoriesTest, TheDailyRewardNeedsAWholeDay) {
    const auto reward = Data<RDataDailyReward>().GetData();
    EXPECT_TRUE(reward->CanClaimReward());
    // That is 23 hours and 59 minutes ago, one minute too early. Exactly 24 hours, tested next, is
    // enough.
    reward->LastClaimedTime = DateTime::Now().AddHours(-24).AddMinutes(1).ToFileTime();
    EXPECT_FALSE(reward->CanClaimReward());
    reward->LastClaimedTime = DateTime::Now().AddHours(-24).ToFileTime();
    EXPECT_TRUE(reward->CanClaimReward());
}

}  // namespace

}  // namespace zarv
