/*
 * Checks the converter's rules without its panels, by calling the controller and reading its local
 * data, the wallet and the saved record. A batch goes from Inactivated to Idle when the pre-quest
 * ends, then to Converting, to Collect, and back to Idle once it is paid. Load covers the first
 * step and the deposit; the tests of closed time then save, restart with KillAndStart, and look at
 * what the converter made of the gap.
 */
#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/injection/lifetime_scope.h"
#include "game/app/events/quest_events.h"
#include "game/buildings/converter/converter.h"
#include "game/buildings/economy_buildings_test.h"
#include "game/persistence/repositories/r_data_converter.h"

namespace zarv {

namespace {

/// A melting field of capacity 100 and efficiency 1.5, whose second income level brings 6 reagent a minute.
constexpr const char* kMelting = R"({"name": "Melting", "components": {"ConverterEvents": {}, "ConverterController": {
    "preQuest": "MeltingField",
    "configs": {"type": "MeltingField", "currencyNeed": "q_gem_red", "currencyConvert": "c_fusioncell",
                "skipDuration": 300, "convertDuration": 120,
                "skipAmount": {"currencyType": "c_fishbone", "currencyValue": 100},
                "upgrades": [{"type": "Capacity", "configs": {"upgrades": [{"upgrades": [{"value": 100}]}]}},
                             {"type": "Efficiency", "configs": {"upgrades": [{"upgrades": [{"value": 1.5}]}]}},
                             {"type": "ReagentIncome",
                              "configs": {"upgrades": [{"upgrades": [{"value": 0}, {"value": 6}]}]}}]}}}})";

class ConverterTest : public EconomyBuildingsTest {
protected:
    void SetUp() override { StartWith(kMelting); }

    ConverterController& Converter() const { return The<ConverterController>("Melting"); }
    const ConverterLocalData& Local() const { return Converter().LocalData(); }
    RDataConverter& Repository() const {
        return FindInScenes<LifetimeScope>()->GetResolver().Resolve<RDataConverter>();
    }
    // Compared with Local to show that a change reached the repository and not just the running
    // converter.
    std::shared_ptr<ConverterData> Saved() const { return Repository().GetData(ConverterType::MeltingField); }
    static void FinishPreQuest() {
        auto quest = std::make_shared<QuestDetails>();
        quest->name = QuestNameLibrary::MeltingField;
        EventManager::Quest::OnQuestRemoved.Invoke(quest);
    }
    /// Opens the converter and loads it with that much reagent.
    void Load(double amount) {
        // The order matters, as a locked converter ignores deposits.
        FinishPreQuest();
        Converter().Deposit(amount);
    }
};

}  // namespace

TEST(ConverterHelperTest, EachTypeHasItsOwnReagentAndCounter) {
    const std::tuple<ConverterType, CurrencyType, CurrencyType> table[] = {
        {ConverterType::MeltingField, CurrencyType::q_gem_red_notDeposit, CurrencyType::c_fusioncell_totalConverted},
        {ConverterType::MoldField, CurrencyType::q_metalscrap_notDeposit, CurrencyType::c_electriccell_totalConverted},
        {ConverterType::ResearchFacility, CurrencyType::q_gem_blue_notDeposit,
         CurrencyType::c_icecrsytal_totalConverted},
    };
    for (const auto& [type, reagent, counter] : table) {
        EXPECT_EQ(ConverterHelper::GetFakeDropType(type), reagent) << EnumName(type);
        EXPECT_EQ(ConverterHelper::GetTotalConvertedCurrencyType(type), counter) << EnumName(type);
    }
    // One value above the three rows and one below them, so both ends of the range are covered.
    EXPECT_THROW(ConverterHelper::GetFakeDropType(static_cast<ConverterType>(3)), OutOfRangeError);
    EXPECT_THROW(ConverterHelper::GetTotalConvertedCurrencyType(static_cast<ConverterType>(-1)), OutOfRangeError);
}

TEST_F(ConverterTest, StartsLockedWithALevelZeroEntryPerUpgradeUntilItsPreQuestIsDone) {
    EXPECT_EQ(Local().state, ConverterState::Inactivated);
    // One entry for each upgrade in the configuration, in the same order, which is why index 2
    // below is ReagentIncome.
    ASSERT_EQ(Local().upgradesData.size(), 3U);
    EXPECT_EQ(Local().upgradesData[2].type, ConverterUpgradeType::ReagentIncome);
    EXPECT_EQ(Local().upgradesData[2].level, 0);

    Converter().Deposit(30);
    EXPECT_EQ(Local().currentCollect, 0) << "a locked converter takes nothing";

    FinishPreQuest();
    EXPECT_EQ(Local().state, ConverterState::Idle);
    EXPECT_EQ(Saved()->state, ConverterState::Idle);
    // The configuration names q_gem_red, but the need is stated in the matching notDeposit
    // currency.
    EXPECT_EQ(Converter().Need()->type, CurrencyType::q_gem_red_notDeposit);
}

TEST_F(ConverterTest, DepositFillsUpToCapacityAndIsSavedAtOnce) {
    Load(90);
    // Load has already counted its 90 here, so the balance is cleared to see the next deposit
    // alone.
    SetWallet(0, CurrencyType::q_gem_red);
    // 90 + 30 stops at the capacity of 100, while the wallet still counts all 30.
    Converter().Deposit(30);
    EXPECT_EQ(Local().currentCollect, 100);
    EXPECT_EQ(Wallet(CurrencyType::q_gem_red), 30) << "the whole deposit counts, not only what fitted";
    EXPECT_EQ(Saved()->currentCollect, 100);
}

TEST_F(ConverterTest, ConvertWarnsBelowHalfAndOtherwiseRunsOnGameTime) {
    // One short of half the capacity, so the click leaves the converter idle.
    Load(49);
    Converter().OnConvertClicked();
    EXPECT_EQ(Local().state, ConverterState::Idle);

    // Exactly 50 of 100 is enough: the warning is for less than half.
    Converter().Deposit(1);
    The<ConverterEvents>("Melting").OnConvertClicked.Invoke();  // as the panel's button does
    EXPECT_EQ(Local().state, ConverterState::Converting);
    EXPECT_EQ(Saved()->state, ConverterState::Converting);

    Converter().Deposit(40);
    EXPECT_EQ(Local().currentCollect, 50) << "reagent brought while converting is lost";

    // Leaves 59.5 of the 120 seconds, inside the tolerance around 60.
    Wait(60.5);
    EXPECT_NEAR(Local().currentConvertTime, 60, 1);
    // 121.5 seconds in all, just past the end of the batch.
    Wait(61);
    EXPECT_EQ(Local().state, ConverterState::Collect);
}

TEST_F(ConverterTest, CollectPaysLoadTimesEfficiencyOnceAndSavesTheEmptyConverter) {
    Load(80);
    Converter().OnConvertClicked();
    // Cleared before the batch is paid, so the balance afterwards is this payment alone: 80 x 1.5
    // = 120.
    SetWallet(0, CurrencyType::c_fusioncell);
    Converter().OnSkipClicked();
    ASSERT_EQ(Local().state, ConverterState::Collect);

    Converter().OnCollectClicked();
    EXPECT_EQ(Wallet(CurrencyType::c_fusioncell), 120);
    EXPECT_EQ(Wallet(CurrencyType::c_fusioncell_totalConverted), 120);
    EXPECT_EQ(Local().state, ConverterState::Idle);
    // The time is back at a whole batch, ready for the next start.
    EXPECT_EQ(Local().currentConvertTime, 120);
    // A crash right after the payment must not leave a record that pays the batch again.
    EXPECT_EQ(Saved()->state, ConverterState::Idle);
    EXPECT_EQ(Saved()->currentCollect, 0);
}

TEST_F(ConverterTest, SkipsShortenOrBuyTheRestOfTheBatch) {
    EXPECT_EQ(Local().SkipAmount(), 100) << "outside a conversion the full price is quoted";
    Load(100);
    Converter().OnConvertClicked();
    // 29.5 of 120 seconds are left, and the price shrinks with them: 100 x 29.5 / 120 is about
    // 24.6.
    Wait(90.5);
    SetWallet(1000);
    EXPECT_NEAR(Local().SkipAmount(), 25, 1);
    // Read right before the skip, with no game time in between, so the amount paid can be compared
    // exactly.
    const double price = Local().SkipAmount();
    Converter().OnSkipClicked();
    EXPECT_DOUBLE_EQ(Wallet(), 1000 - price);
    EXPECT_EQ(Saved()->state, ConverterState::Collect);

    Converter().OnCollectClicked();
    // The converter is empty after the collection, so this click stays below half and starts
    // nothing. That is why the deposit after it still counts and the batch begins with
    // OnWarningContinueClicked.
    Converter().OnConvertClicked();
    Converter().Deposit(100);
    Converter().OnWarningContinueClicked();
    Converter().OnForwardTimeClicked();
    Wait(0.1);
    EXPECT_EQ(Local().state, ConverterState::Collect) << "an ad of 300 s ends a batch of 120 s";
}

TEST_F(ConverterTest, ABatchFinishesWhileTheGameIsClosed) {
    Load(100);
    Converter().OnConvertClicked();
    Save();
    // 300 seconds away are more than the batch of 120, so it is over at the start. The load of 100
    // then pays 100 x 1.5 = 150.
    KillAndStart(300);
    Wait(0.1);
    EXPECT_EQ(Local().state, ConverterState::Collect);
    SetWallet(0, CurrencyType::c_fusioncell);
    Converter().OnCollectClicked();
    EXPECT_EQ(Wallet(CurrencyType::c_fusioncell), 150);
}

TEST_F(ConverterTest, ASavedTimeLeftBeyondAWholeBatchOrUnreadableRestartsTheBatch) {
    Load(100);
    Converter().OnConvertClicked();
    const struct {
        float saved;
        float expected;
    } cases[] = {{3e9F, 120}, {1e30F, 120}, {60, 60}};
    for (const auto& [saved, expected] : cases) {
        auto data = Saved();
        // Set again in each round, so a case does not depend on the state in which the one before
        // it ended.
        data->state = ConverterState::Converting;
        data->lastConvertTime = saved;
        Repository().SetData(ConverterType::MeltingField, data);
        Save();
        KillAndStart(0);
        EXPECT_EQ(Local().state, ConverterState::Converting) << saved;
        // The start itself takes a few seconds of the batch.
        EXPECT_LE(Local().currentConvertTime, expected) << saved;
        // The lower bound tells a restarted batch from one that merely ran on or finished.
        EXPECT_GT(Local().currentConvertTime, expected - 10) << saved;
    }
}

TEST_F(ConverterTest, IncomeFillsWhileClosedAndRunsOnWhileOpen) {
    FinishPreQuest();
    auto saved = Saved();
    // Puts the income line at level 1, the row with 6 a minute, and leaves the other two at their
    // first row.
    saved->upgradesData = {{ConverterUpgradeType::Capacity, 0, 0},
                           {ConverterUpgradeType::Efficiency, 0, 0},
                           {ConverterUpgradeType::ReagentIncome, 1, 6}};
    Repository().SetData(ConverterType::MeltingField, saved);
    Save();
    // Ten minutes at 6 a minute bring 60, which stays under the capacity of 100 and so is not cut
    // off.
    KillAndStart(600);
    EXPECT_NEAR(Local().currentCollect, 60, 0.5);

    // Ten more seconds add 1 to the 60.
    Wait(10.5);
    EXPECT_NEAR(Local().currentCollect, 61, 0.5) << "the income runs on while the game is open";
}

}  // namespace zarv
