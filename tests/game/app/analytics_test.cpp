/*
 * Checks the analytics reports that leave the game as JSON, both from direct RAnalytics calls and
 * from trackers that listen to events and to play time. A test sets saved data or remote values,
 * makes the tracker, raises events or lets seconds pass, then takes the reports and compares them
 * in order. A tracker has to be made before the events it is to hear. Several tests restart the
 * services halfway and make the tracker again, because counted time and arrivals already sent have
 * to carry over into the next run.
 */
#include "game/app/analytics/trackers/lap_trackers.h"
#include "game/app/analytics/trackers/r_main_progression_by_experience.h"
#include "game/app/analytics/trackers/r_quest_location_arrived.h"
#include "game/app/analytics/trackers/time_trackers.h"
#include "game/app/events/event_manager.h"
#include "game/app/shell_test.h"

namespace zarv {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Analytics : public ShellTest {
protected:
    // Takes the level as reports show it and stores one less: ReachLevel(3) stores 2, and the
    // reports then say level 3. The data is written before the event is raised, so listeners read
    // the new level.
    void ReachLevel(int shownLevel) {
        Get<RDataExperience>().GetLevel()->level = shownLevel - 1;
        EventManager::Player::OnLevelIncreased.Invoke();
    }

    void ReachExperience(double experience) {
        Get<RDataExperience>().GetLevel()->currentExp = experience;
        EventManager::Player::OnGainExperience.Invoke();
    }

    // The capacity is back at 0 when the sale is announced, so the reported load has to come from
    // the reading before that: 8, then 0, then the sale still gives loaded_cap 8.
    static void FillAndSell(int load) {
        EventManager::Economy::OnCapacityUpdated.Invoke({}, load);
        EventManager::Economy::OnCapacityUpdated.Invoke({}, 0);
        EventManager::Economy::OnSellAllDrops.Invoke({});
    }
};

TEST_F(Analytics, NothingIsSentWhileSwitchedOffAndOnlySessionEventsBeforeTheSaveIsLoaded) {
    *RAnalytics::fireEvents = false;
    RAnalytics::Session::LoadingStarted();
    RAnalytics::Economy::Transaction(CurrencyType::c_pearl, 1, 1, "Clam");
    RAnalytics::Player::MainProgressionByLevel();
    // Dropping the container before the restart leaves the game without a loaded save. Of the
    // three calls below, the session event alone goes out, with level -1.
    container.reset();
    Restart();
    *RAnalytics::fireEvents = true;
    RAnalytics::Energy::EnergyDepleted();
    RAnalytics::Area::TutorialStarted();
    RAnalytics::Session::SessionStarted(1.5);
    EXPECT_THAT(TakeReports(),
                ElementsAre(R"({"event":"session_started","level":-1,"params":{"session_started":1.5}})"));
}

TEST_F(Analytics, TransactionsTruncateAndSaturate) {
    RAnalytics::Economy::Transaction(CurrencyType::c_esnc_green, -12.9, 1e300, "Shop");
    RAnalytics::Economy::Transaction(CurrencyType::c_shell_blue, std::nan(""), 12.9, "");
    // Fractions are cut towards zero, so -12.9 becomes -12 and 12.9 becomes 12. 1e300 is held at
    // the largest signed 64-bit integer, and NaN becomes 0.
    EXPECT_THAT(
        TakeReports(),
        ElementsAre(R"({"transaction":"esngreen","level":1,"amount":-12,"total":9223372036854775807,"source":"Shop"})",
                    R"({"transaction":"shell_blue","level":1,"amount":0,"total":12,"source":""})"));
}

TEST_F(Analytics, ALevelUpSendsFiveSnapshotsBetweenTheLevelCalls) {
    ReachLevel(3);
    Get<RDataUpgrade>().SetUpgradeLevel(UpgradeType::CargoCapacity, 4);
    Get<RDataUpgrade>().SetUpgradeLevel(UpgradeType::HP, 2);
    RAnalytics::Player::MainProgressionByLevel();
    // The match is exact in number and order: level_completed with 3, the five snapshots, then
    // level_started with 4. The two upgrade levels set above come back as stomach_capacity 4.0 and
    // as health, which is sent as text.
    EXPECT_THAT(
        TakeReports(),
        ElementsAre(
            HasSubstr(R"("level_completed","level":3)"),
            R"({"event":"main_progression_by_level","level":3,"params":{"completed_level":3,"catching_speed":0,)"
            R"("swim_speed":0,"stomach_capacity":4.0,"tentacle_length":0.0,"tentacle_count":0.0,"health":"2"}})",
            HasSubstr(R"("black_market_freshMeat":0.0)"),
            HasSubstr(R"("pinkmarket_progression_by_level","level":3,"params":{"pink_market_freezer")"),
            HasSubstr("greenmarket_progression_by_level"), HasSubstr("deepmarket_progression_by_level"),
            HasSubstr(R"("level_started","level":4)")));
}

TEST_F(Analytics, TheMapCountWaitsAtSevenForBothStories) {
    const auto buy = [] { RAnalytics::Economy::IAPItemPurchased(IAPNames::offerdealkingofthemonsters, 4.999, 2); };
    ReachLevel(9);
    // One finished story is not enough: at level 9 the count stays at 7 until the second quest is
    // completed as well, and the next purchase then reports 9. The price 4.999 goes out as 5.0.
    EventManager::MainQuest::OnQuestCompleted.Invoke("MainQuest_Rocket");
    buy();
    EventManager::MainQuest::OnQuestCompleted.Invoke("MainQuest_Kustov");
    buy();
    EXPECT_THAT(
        TakeReports(),
        ElementsAre(HasSubstr(R"("kingofthemonsters","usd_price":5.0,"local_price":2.0,"unlocked_map_count":"7")"),
                    HasSubstr(R"("unlocked_map_count":"9")")));
}

TEST_F(Analytics, AnIntervalOfPlayTimeGoesOnAfterARestart) {
    const auto track = [this] {
        remote->Merge(R"({"main_progression_by_time": 120})", "test");
        Make<RMainProgressionByTime>();
    };
    track();
    // With an interval of 120 seconds, 220.5 seconds hold one report, at 2 minutes, and leave
    // about 100 seconds over. After the restart 18.5 more fall just short of the second interval,
    // and one further second completes it at 4 minutes.
    Seconds(220.5);
    EXPECT_THAT(TakeValues("main_progression_by_time", "cumulative_time_spent"), ElementsAre(2));
    RestartServices();
    track();
    Seconds(18.5);
    EXPECT_THAT(TakeReports(), IsEmpty());
    Seconds(1);
    EXPECT_THAT(TakeValues("main_progression_by_time", "cumulative_time_spent"), ElementsAre(4));
}

TEST_F(Analytics, AnIntervalBelowASecondCountsAsTenMinutes) {
    remote->Merge(R"({"main_progression_by_time": 0})", "test");
    Make<RMainProgressionByTime>();
    // The configured 0 gives way to an interval of 600 seconds, so 601 seconds bring exactly one
    // report, counted in minutes.
    Seconds(601);
    EXPECT_THAT(TakeValues("main_progression_by_time", "cumulative_time_spent"), ElementsAre(10));
}

TEST_F(Analytics, ExperienceIsReportedInTheStepsOfTheLevel) {
    Make<RMainProgressionByExperience>();
    // The value sent is the step reached, not the experience itself: 9 and 19 reach no new step,
    // 10 gives 10, and 25 gives 20. On level 2 the steps are wider, so 125 adds nothing after 100.
    for (const double experience : {9, 10, 19, 25}) ReachExperience(experience);
    ReachLevel(2);
    for (const double experience : {100, 125}) ReachExperience(experience);
    EXPECT_THAT(TakeValues("main_progression_by_exp", "earned_exp"), ElementsAre(10, 20, 100));
}

TEST_F(Analytics, TheFirstSaleOfARunCountsFromTheLastSaleOfTheRunBefore) {
    Make<RStomachDumped>();
    Seconds(3);
    FillAndSell(8);
    // A second sale straight after the first, with nothing loaded in between, adds no report.
    EventManager::Economy::OnSellAllDrops.Invoke({});
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr(R"("loaded_cap":8,"time_spent":3.0)")));

    Seconds(4);
    RestartServices();
    Make<RStomachDumped>();
    Seconds(1);
    app->SetFocused(false);
    app->SetFocused(true);
    Seconds(1);
    // The time runs on from the sale in the run before: 4 seconds there, then 1 before and 1 after
    // the change of focus, make 6. The sale after this one counts from here and gives 2.
    FillAndSell(5);
    Seconds(2);
    FillAndSell(5);
    EXPECT_THAT(TakeValues("stomach_dumped", "time_spent"), ElementsAre(6, 2));
}

TEST_F(Analytics, AnArrivalIsReportedOncePerPlayer) {
    const auto quest = std::make_shared<QuestDetails>();
    quest->name = QuestNameLibrary::BoneFeast;
    quest->questIndex = 3;
    for (int run = 0; run < 2; ++run) {
        Make<RQuestLocationArrived>();
        // Both runs raise the same arrival and the reports are taken once, after the loop, so a
        // single element shows that the second tracker knew of the first one's report.
        EventManager::Quest::OnQuestUpdated.Invoke(quest);
        RestartServices();
    }
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr(R"({"quest_name":"bonefeast","quest_order":"3"})")));
}

struct Cargo : Component, IEnergyCargo {
    int amount = 50;

    int CurrentEnergyAmount() const override { return amount; }
    TransferorInfo LastTransferorInfo() const override { return {EnergyCargoCapacityTransferorType::Hunter, 5}; }
};

TEST_F(Analytics, OnlyAFallOfEnergyIsReported) {
    Cargo& cargo = Object::Create("Cargo").Add<Cargo>();
    *StomachReading::maxCapacity = 20;
    Make<REnergyConsumed>();
    // The cargo starts at 50, so 60 is a rise, the first 55 a fall and the second 55 no change.
    // The fall is 5, as is the transferor's amount, and 5 of a capacity of 20 is 25.0 percent.
    for (const int amount : {60, 55, 55}) {
        cargo.amount = amount;
        cargo.OnAmountChanged.Invoke();
    }
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr(R"("dropped_by":"Hunter","energy_percentage":25.0)")));
}

TEST_F(Analytics, ARestartInTheLastSecondOfAnIntervalDoesNotLoseIt) {
    Make<RMainProgressionByTime>();
    // No remote value is merged here, so the interval is the default of 600 seconds. The restart
    // comes half a second before its end, and 599.5 plus 1.5 seconds still bring the report for 10
    // minutes.
    Seconds(599.5);
    RestartServices();
    Make<RMainProgressionByTime>();
    Seconds(1.5);
    EXPECT_THAT(TakeValues("main_progression_by_time", "cumulative_time_spent"), ElementsAre(10));
}

struct LiveEvent : Component, ILiveEventStatus {
    bool IsEventStarted() const override { return false; }
    RuntimeEventType CurrentEventType() const override { return {}; }
    int GetMilestoneCurrentIndex() const override { return 4; }
};

TEST_F(Analytics, ALiveEventsLastIntervalIsStillReportedAndNoneTwice) {
    Object::Create("Event").Add<LiveEvent>();
    remote->Merge(R"({"live_event_progression_by_time": 60})", "test");
    Make<RLiveEventProgressionByTime>(R"({"eventType": "live_event_progression_by_time"})");
    Seconds(61);
    EXPECT_THAT(TakeReports(), IsEmpty());
    // The 61 seconds before the first status change bring nothing, though the interval is 60.
    // Afterwards the list stops at 2, although the closing 200 inactive seconds would have room
    // for three whole intervals: the open one is finished and no new one follows.
    for (const auto& [isActive, seconds] : {std::pair{true, 10}, {false, 10}, {true, 50}, {false, 200}}) {
        EventManager::RuntimeEvent::OnRuntimeEventStatusChanged.Invoke(isActive);
        Seconds(seconds);
    }
    EXPECT_THAT(TakeValues("live_event_progression_by_time", "cumulative_time_spent"), ElementsAre(1, 2));
}

}  // namespace

}  // namespace zarv
