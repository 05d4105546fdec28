/*
 * Runs the live event system, its date windows, its ranking tab and its event screen at chosen
 * moments of a virtual clock. A test sets the clock, level and saved data with StartAt, may add
 * remote texts, and then builds the system with MakeSystem. What one start leaves for the next
 * travels through the saved RDataRuntimeEvent, so StartAgainAt destroys the system, moves the
 * clock and builds another on the same data. The ranking tests put a tab or a screen on top of a
 * system built this way.
 */
#include "game/app/events/mail_box_events.h"
#include "game/app/events/runtime_event_events.h"
#include "game/economy/economy_test.h"
#include "game/framework/extensions/currency_format.h"
#include "game/progression/liveevents/event_dates.h"
#include "game/progression/liveevents/rank_tab_manager.h"
#include "game/progression/liveevents/runtime_event_system.h"
#include "game/progression/liveevents/runtime_event_ui.h"

namespace zarv {
namespace {

using enum RuntimeEventType;

/// A live event system of the test's own: the pirates from 1 to 8 June 2025, then Atlantis to the 20th, on the
/// shipped economy. Settings exist for both; the pirates' track is the shipped one.
class LiveEventTest : public EconomyTest {
protected:
    // The event type may be a name or a number; 2 is read as AncientAtlantis. An end date is the
    // first moment outside the event, so nothing runs from 8 June 00:00 until 10 June 00:00, a gap
    // that several tests use.
    static constexpr std::string_view kSchedule = R"([
        {"eventType": "AgeOfPirates", "eventStartDate": {"year": 2025, "month": 6, "day": 1}, "eventEndDate": {"year": 2025, "month": 6, "day": 8}},
        {"eventType": 2, "eventStartDate": {"year": 2025, "month": 6, "day": 10}, "eventEndDate": {"year": 2025, "month": 6, "day": 20}}])";

    /// Level counted from 0; 4 is the first at which events open.
    void StartAt(const std::string& now, int level = 4) {
        WallClock::UseVirtual(DateTime::Parse(now));
        Get<RDataExperience>().SetLevel(std::make_shared<LevelData>(LevelData{.level = level}));
        StartEconomy();
    }

    // Needs StartAt first, and SetRemote before it if remote texts are to count. The listener goes
    // in ahead of the system, so that news sent during start-up is recorded too. For a second
    // system go through StartAgainAt, which removes the old listener.
    RuntimeEventSystem& MakeSystem(std::string_view schedule = kSchedule) {
        EventManager::RuntimeEvent::OnRuntimeEventStatusChanged.Add(nullptr, [this](bool started) {
            statuses.push_back(started);
            // Those who build on the news must find the day and the time left already set.
            if (!started) return;
            // Searched for in the scenes because the member system is assigned after Make returns;
            // until then it is empty or refers to the system before.
            const auto* news = FindInScenes<RuntimeEventSystem>();
            daysHeard.push_back(news->currentEventDay);
            timersHeard.push_back(news->endTimer);
        });
        // The schedule goes in as a quoted and escaped string, because jsonStr holds its JSON as
        // text; the settings are plain JSON.
        system = &Make<RuntimeEventSystem>(fmt::format(R"({{
            "runtimeEventRemoteDataSo": {{"jsonStr": {}}},
            "configs": {{"eventSettings": [
                {{"runtimeEventType": "AgeOfPirates", "eventCurrency": "e_pirates_hook", "eventEnemyType": "EventPirateEnemy",
                  "eventMilestoneData": "milestones/event_pirates"}},
                {{"runtimeEventType": "AncientAtlantis", "eventCurrency": "e_atlantis_spear", "eventEnemyType": "EventAtlantisEnemy"}}]}}}})",
                                                       nlohmann::json(std::string(schedule)).dump()));
        return *system;
    }

    void SetRemote(const std::string& key, const std::string& text) const {
        remote->Merge(nlohmann::json{{key, text}}.dump(), "test");
    }

    static void LevelUp() {
        const auto [experience, needed] = ExperienceManager::GetCurrentAndMaxExp();
        ExperienceManager::Gain(static_cast<float>(needed - experience), true);
    }

    /// The next start, on the same saved game.
    RuntimeEventSystem& StartAgainAt(const std::string& now) {
        // Drops all listeners of the status news, a test's own included. If the old one stayed,
        // MakeSystem would add a second and each change would be recorded twice.
        EventManager::RuntimeEvent::OnRuntimeEventStatusChanged.Clear();
        Destroy(system->GetObject());
        Frames();
        WallClock::UseVirtual(DateTime::Parse(now));
        return MakeSystem();
    }

    Ref<RuntimeEventSystem> system;
    std::vector<bool> statuses;
    std::vector<int> daysHeard;
    std::vector<double> timersHeard;
};

TEST_F(LiveEventTest, AnEntryRunsFromTheMidnightOfItsStartUpToItsEndAndItsGrantsFallDueOnce) {
    StartAt("2025-05-31 23:59:59");
    EXPECT_EQ(MakeSystem().currentEventType, None);
    EXPECT_EQ(system->GetNextEventStartDate(), DateTime(2025, 6, 1));

    // The day is compared only while an event runs, so its value in the rows with None has no
    // effect.
    struct Case {
        std::string now;
        RuntimeEventType running;
        int day;
        bool grants;
    };
    // The rows are successive starts of one saved game, so their order matters. The day is the
    // time since the start, rounded up: 0 seconds give 0, one second gives 1, and 12 June 08:00, 2
    // days and 8 hours after the 10th, gives 3. On 8 June the grants fall due because the pirates
    // are still the saved event; the start on the 9th no longer finds them due.
    for (const auto& [now, running, day, grants] :
         {Case{"2025-06-01 00:00:00", AgeOfPirates, 0, false}, Case{"2025-06-01 00:00:01", AgeOfPirates, 1, false},
          Case{"2025-06-07 23:59:59", AgeOfPirates, 7, false}, Case{"2025-06-08 00:00:00", None, 1, true},
          Case{"2025-06-09 12:00:00", None, 1, false}, Case{"2025-06-12 08:00:00", AncientAtlantis, 3, false}}) {
        SCOPED_TRACE(now);
        const RuntimeEventSystem& started = StartAgainAt(now);
        EXPECT_EQ(started.currentEventType, running);
        EXPECT_EQ(started.isEventStarted, running != None);
        EXPECT_EQ(started.isGiveGrants, grants);
        if (grants) EXPECT_EQ(started.lastEventType, AgeOfPirates);
        if (running != None) {
            EXPECT_EQ(started.currentEventDay, day);
            EXPECT_EQ(started.currentEventSettings.runtimeEventType, running);
            EXPECT_DOUBLE_EQ(started.endTimer, (started.eventEndDate - DateTime::Now()).TotalSeconds());
        }
    }
    EXPECT_EQ(Get<RDataRuntimeEvent>().GetEventType(), AncientAtlantis);
    // Atlantis began on the 10th and no entry starts later, which MinValue reports.
    EXPECT_EQ(system->GetNextEventStartDate(), DateTime::MinValue());
}

TEST_F(LiveEventTest, AnotherEventCoveringNowMakesTheSavedOnesGrantsDueAndStartsInTheSameCheck) {
    StartAt("2025-06-12 08:00:00");
    // Stands for a game last started during the pirates' event and not again until Atlantis runs,
    // so their end went unnoticed.
    Get<RDataRuntimeEvent>().SetEventType(AgeOfPirates);
    MakeSystem();
    EXPECT_TRUE(system->isGiveGrants);
    EXPECT_EQ(system->lastEventType, AgeOfPirates);
    EXPECT_EQ(system->currentEventType, AncientAtlantis);
    EXPECT_EQ(statuses, std::vector{true});
}

TEST_F(LiveEventTest, ALevelUpOnTheVeryFirstStartOpensTheEventWithItsDaySetBeforeTheNews) {
    // The clock does not move between the first start and the level-up.
    StartAt("2025-06-03 10:00:00", 3);
    MakeSystem();
    EXPECT_FALSE(system->isEventStarted);
    EXPECT_TRUE(statuses.empty());

    LevelUp();
    EXPECT_EQ(system->currentEventType, AgeOfPirates);
    EXPECT_EQ(statuses, std::vector{true});
    // 3 June 10:00 is 2 days and 10 hours after the start, hence day 3.
    EXPECT_EQ(daysHeard, std::vector{3});
    ASSERT_EQ(timersHeard.size(), 1u);
    // From 3 June 10:00 to 8 June 00:00 it is 110 hours, or 396000 seconds.
    EXPECT_DOUBLE_EQ(timersHeard[0], TimeSpan::FromHours(4 * 24 + 14).TotalSeconds());
    LevelUp();
    EXPECT_EQ(statuses.size(), 1u);
}

TEST_F(LiveEventTest, TheCountdownEndsTheEventForTheRestOfTheRun) {
    StartAt("2025-06-07 23:00:00");
    MakeSystem();
    ASSERT_TRUE(system->isEventStarted);
    // Shortened so that one second of play uses it up, although the schedule itself still has
    // almost an hour to run.
    system->endTimer = 0.5;
    Seconds(1);
    EXPECT_FALSE(system->isEventStarted);
    EXPECT_TRUE(system->isEventEnded);
    EXPECT_EQ(statuses, (std::vector{true, false}));
    // A level-up can open an event that was held back, but one ended by its countdown must stay
    // closed, without a third change of status.
    LevelUp();
    EXPECT_EQ(statuses.size(), 2u);
    EXPECT_TRUE(StartAgainAt("2025-06-08 09:00:00").isGiveGrants);
}

TEST_F(LiveEventTest, AClockSetBackBeforeTheLastStartOpensNothingThatRun) {
    StartAt("2025-06-03 10:00:00", 3);
    Get<RDataRuntimeEvent>().SetLastDate("2025-06-04 10:00:00");
    MakeSystem();
    LevelUp();
    EXPECT_FALSE(system->isEventStarted);
    EXPECT_TRUE(statuses.empty());
    EXPECT_TRUE(RuntimeEventSystem::Initialized());
    // A date that does not read counts as long ago.
    Get<RDataRuntimeEvent>().SetLastDate("soon");
    // The level-up above already brought the level that events need, so this start opens the event
    // unaided.
    EXPECT_TRUE(StartAgainAt("2025-06-03 10:00:01").isEventStarted);
}

TEST_F(LiveEventTest, SchedulesAndSettingsThatDoNotReadCountAsEmpty) {
    StartAt("2025-06-03 10:00:00");
    // 31 June: the value as a whole is refused, and the asset's own schedule is taken.
    SetRemote("runtime_event_data_v151", R"([{"eventType": 1, "eventStartDate": {"year": 2025, "month": 6, "day": 31},
                                             "eventEndDate": {"year": 2025, "month": 7, "day": 2}}])");
    SetRemote("runtime_event_settings_v151", R"([{"runtimeEventType": "AgeOfPirates", "eventEnemyMaxCount": )");
    MakeSystem();
    EXPECT_EQ(system->currentEventType, AgeOfPirates);
    EXPECT_EQ(system->currentEventSettings.eventCurrency, CurrencyType::e_pirates_hook);
    // The asset's settings name no enemy count, so 20 is the default.
    EXPECT_EQ(system->currentEventSettings.eventEnemyMaxCount, 20);
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr("schedule do not read")));
}

TEST_F(LiveEventTest, RemoteSettingsReplaceAllFourMembersOfTheirEventOnly) {
    StartAt("2025-06-12 08:00:00");
    SetRemote("runtime_event_settings_v151", R"([{"runtimeEventType": "AncientAtlantis"},
        {"runtimeEventType": "AgeOfPirates", "eventCurrency": "e_dirty_barrel", "eventEnemyMaxCount": 25, "eventSpawnTimer": 4},
        {"runtimeEventType": "Christmas", "eventCurrency": "e_christmas_present"}])");
    MakeSystem();
    const EventSettings& atlantis = *system->configs->GetLastEventSettings(AncientAtlantis);
    // The remote entry names none of the four, so defaults take their place; the asset's spear
    // currency and Atlantis enemy are not kept.
    EXPECT_EQ(atlantis.eventCurrency, CurrencyType::All);
    EXPECT_EQ(atlantis.eventEnemyType, EnemyType::Bass);
    EXPECT_EQ(atlantis.eventSpawnTimer, 10);
    EXPECT_EQ(atlantis.eventEnemyMaxCount, 20);
    const EventSettings& pirates = *system->configs->GetLastEventSettings(AgeOfPirates);
    EXPECT_EQ(pirates.eventCurrency, CurrencyType::e_dirty_barrel);
    EXPECT_EQ(pirates.eventEnemyMaxCount, 25);
    EXPECT_EQ(pirates.eventSpawnTimer, 4);
    EXPECT_EQ(pirates.eventEnemyType, EnemyType::Bass);
    // Remote settings replace those that the asset has and add none.
    EXPECT_EQ(system->configs->GetLastEventSettings(Christmas), nullptr);
}

// Steps a seven-day window through its life. The start belongs to the window and the end does not,
// and the time off after it is counted the same way: with one day off, day 7 is offline and day 8
// is ready. Without time off, day 7 is ready at once. Before the start none of the three holds.
TEST(DateEventTest, AWindowIsActiveThenOfflineThenReadyToRestart) {
    const DateTime start(2027, 3, 1, 12);
    struct Case {
        double offlineDays;
        double atDays;
        bool active, offline, ready;
    };
    for (const auto& [offlineDays, atDays, active, offline, ready] : {
             Case{0, -0.01, false, false, false},
             Case{0, 0, true, false, false},
             Case{0, 6.99, true, false, false},
             Case{0, 7, false, false, true},
             Case{1, 7, false, true, false},
             Case{1, 7.99, false, true, false},
             Case{1, 8, false, false, true},
         }) {
        SCOPED_TRACE(fmt::format("{} days off, at {} days", offlineDays, atDays));
        WallClock::UseVirtual(start.AddDays(atDays));
        const DateEvent window(start, TimeSpan::FromDays(7), TimeSpan::FromDays(offlineDays));
        EXPECT_EQ(window.IsActive(), active);
        EXPECT_EQ(window.IsOffline(), offline);
        EXPECT_EQ(window.IsReadyToRestart(), ready);
        EXPECT_EQ(window.GetEventRestartDate(), start.AddDays(7 + offlineDays));
        // The rest is not cut off at zero: at 7.99 days it is -0.99 days.
        EXPECT_EQ(window.GetRemainingTime(), TimeSpan::FromDays(7 - atDays));
    }
    DateEvent window(start, TimeSpan::FromDays(7), TimeSpan::FromDays(1));
    window.SetStartTime(start);
    EXPECT_EQ(window.GetEventEndDate(), start.AddDays(7));
    window.SetStartTime(start.AddDays(10));
    EXPECT_EQ(window.GetEventStartDate(), start.AddDays(10));
    EXPECT_EQ(window.GetEventEndDate(), start.AddDays(17));
    EXPECT_EQ(window.GetEventRestartDate(), start.AddDays(18));
    // The virtual clock outlives the windows, and this test has no fixture of its own to put the
    // real one back.
    WallClock::UseSystem();
}

/// The ranking tab on the shipped row template, over a ladder of the test's own.
class RankingTest : public LiveEventTest {
protected:
    // MinimumRank is a band's worst place and MaximumRank its best, so 10 to 4 is a band of seven
    // places. RankIndex is a label with gaps, not the row's position: index 8 is found at
    // Rows()[3]. Each band's lower currency bound is the upper bound of the band below it.
    static constexpr std::string_view kLadder = R"({"Ranks": [
        {"RankIndex": 1, "MinimumRank": 1, "MaximumRank": 1, "MinimumCurrencyAmount": 8000, "MaximumCurrencyAmount": 1e12, "EventDayMultiplier": 0.1,
         "Rewards": [{"currencyType": "c_pearl", "currencyValue": 100}, {"currencyType": "c_fishbone", "currencyValue": 9000}]},
        {"RankIndex": 2, "MinimumRank": 2, "MaximumRank": 2, "MinimumCurrencyAmount": 5000, "MaximumCurrencyAmount": 8000, "EventDayMultiplier": 0.5},
        {"RankIndex": 4, "MinimumRank": 10, "MaximumRank": 4, "MinimumCurrencyAmount": 1000, "MaximumCurrencyAmount": 5000, "EventDayMultiplier": 0.5},
        {"RankIndex": 8, "MinimumRank": 250, "MaximumRank": 101, "MinimumCurrencyAmount": 100, "MaximumCurrencyAmount": 1000, "EventDayMultiplier": 0.5,
         "Rewards": [{"currencyType": "c_pearl", "currencyValue": 20}]},
        {"RankIndex": 13, "MinimumRank": 5000, "MaximumRank": 1000, "MinimumCurrencyAmount": 10, "MaximumCurrencyAmount": 100, "EventDayMultiplier": 0.5}]})";

    RankTabManager& MakeTab() {
        Object& tab = Spawn(fmt::format(R"({{"name": "RankTab", "components": {{"RankTabManager": {{
            "element": "Rows", "rankObjectPrefab": "liveevents/rank_row", "configFile": {}}}}}, "children": [{{"name": "Rows"}}]}})",
                                        kLadder));
        tab.Require<RankTabManager>().Init(*system, Get<RDataRuntimeEvent>(), Get<RDataMilestone>());
        return tab.Require<RankTabManager>();
    }

    static void Own(double amount) { EconomyManager::SetCurrencyAmount(CurrencyType::e_pirates_hook, amount, "test"); }
    static std::string TextOf(const RankObject& row, std::string_view path) {
        return row.GetTransform().FindChild(path)->GetObject().Require<Text>().GetText();
    }
    static int RewardsShown(const RankObject& row) { return row.GetTransform().FindChild("Rewards")->ChildCount(); }
};

TEST_F(RankingTest, ThePositionIsReadOffTheBandThatHoldsTheOwnedCurrency) {
    StartAt("2025-06-01 10:00:00");
    MakeSystem();
    RankTabManager& tab = MakeTab();
    std::vector<int> heard;
    tab.EventPositionUpdated.Add(&tab, [&heard](int position) { heard.push_back(position); });
    ASSERT_EQ(tab.Rows().size(), 5u);
    const RankObject& band4 = *tab.Rows()[2];

    // 3000 lies halfway between 1000 and 5000, so the place is halfway between 10 and 4: 10 - 0.5
    // * 6 = 7.
    Own(3000);
    tab.UpdateCurrentRankObjects();
    EXPECT_EQ(tab.GetEventPosition(), 7);
    EXPECT_EQ(heard.back(), 7);
    EXPECT_EQ(TextOf(band4, "Current/Position"), "Current Position: 7");
    EXPECT_EQ(TextOf(band4, "Current/Top/Amount"), ToCurrencyFormat(2000.0, 2, 1000));
    EXPECT_EQ(TextOf(band4, "Current/More"), "MORE TO REACH TOP 4");
    EXPECT_EQ(TextOf(band4, "Places"), "RANK 4-10");
    // What is saved is the band's RankIndex, not the place 7.
    EXPECT_EQ(Get<RDataRuntimeEvent>().GetLastRank(), 4);

    // At the foot of a wide band the place is drawn a little above its worst.
    Own(100);
    tab.UpdateCurrentRankObjects();
    // The foot of the band would be place 250 exactly. The place shown is 5 to 49 better, so a
    // range is checked.
    EXPECT_GE(tab.GetEventPosition(), 250 - 49);
    EXPECT_LE(tab.GetEventPosition(), 250 - 5);
    EXPECT_EQ(Get<RDataRuntimeEvent>().GetLastRank(), 8);

    // Nobody can be above the top band, and nothing below the bottom one: the last place stands.
    const int last = tab.GetEventPosition();
    const std::size_t told = heard.size();
    Own(5);
    tab.UpdateCurrentRankObjects();
    EXPECT_EQ(tab.GetEventPosition(), last);
    EXPECT_EQ(Get<RDataRuntimeEvent>().GetLastRank(), 8);
    Own(1e12);
    tab.UpdateCurrentRankObjects();
    EXPECT_EQ(tab.GetEventPosition(), last);
    EXPECT_EQ(heard.size(), told);

    const RankObject& band1 = *tab.Rows()[0];
    EXPECT_FALSE(band1.GetTransform().FindChild("Places")->GetObject().ActiveSelf());
    EXPECT_EQ(RewardsShown(band1), 2);
    // A lone reward stands beside a blank.
    EXPECT_EQ(RewardsShown(*tab.Rows()[3]), 2);
    EXPECT_EQ(RewardsShown(*tab.Rows()[4]), 0);
    EXPECT_EQ(TextOf(*tab.Rows()[4], "Places"), "RANK >" + ToCurrencyFormat(1000.0, 2, 1000));
    // Rewards are asked for by RankIndex; no band carries index 3, so the answer there is empty.
    EXPECT_EQ(tab.GetEventRewards(8), (std::vector<CurrencyAmount>{{CurrencyType::c_pearl, 20}}));
    EXPECT_TRUE(tab.GetEventRewards(3).empty());
}

TEST_F(RankingTest, LaterEventDaysRaiseEachBandsLowerEdgeAndTheBottomBandStartsAtNothing) {
    StartAt("2025-06-03 10:00:00");
    MakeSystem();
    ASSERT_EQ(system->currentEventDay, 3);
    const RankTabManager& tab = MakeTab();
    const auto& rows = tab.Rows();
    // Each day after the first adds the band's multiplier to its lower edge once more: on day 3,
    // 8000 becomes 8000 * (1 + 0.1 * 2) = 9600 and 5000 becomes 5000 * (1 + 0.5 * 2) = 10000. A
    // band's upper edge is the lower edge of the band above, while the top band keeps its own.
    EXPECT_EQ(rows[0]->MinCurrency(), 9600);
    EXPECT_EQ(rows[0]->MaxCurrency(), 1e12);
    EXPECT_EQ(rows[1]->MinCurrency(), 10000);
    EXPECT_EQ(rows[1]->MaxCurrency(), 9600);
    EXPECT_EQ(rows[2]->MaxCurrency(), 10000);
    EXPECT_EQ(rows[2]->MinCurrency(), 2000);
    // Zero, where the formula would give 10 * 2 = 20.
    EXPECT_EQ(rows[4]->MinCurrency(), 0);
    EXPECT_EQ(rows[4]->MaxCurrency(), rows[3]->MinCurrency());
}

/// The event screen's start-up on the first start after an event is over.
TEST_F(RankingTest, TheFinishedEventsBandIsMailedOnceAndItsProgressStartsAgain) {
    StartAt("2025-06-09 10:00:00");
    Get<RDataRuntimeEvent>().SetEventType(AgeOfPirates);
    // Index 8 is the band that pays 20 pearls. The milestone index and the 640 hooks are leftovers
    // that the screen has to clear.
    Get<RDataRuntimeEvent>().SetLastRank(8);
    Get<RDataMilestone>().SetMilestoneData(MilestoneType::Event_Pirates, {.currentIndex = 2});
    Own(640);
    std::vector<std::pair<std::vector<CurrencyAmount>, std::string>> mails;
    EventManager::MailBox::OnSendReward.Add(nullptr,
                                            [&mails](auto rewards, auto title) { mails.emplace_back(rewards, title); });
    // This start finds the pirates saved but over, and marks their grants as due. The screen pays
    // them within Construct, so the mail listener has to be in place by then.
    MakeSystem();
    // The tab is given no rows and no prefab, since its ladder is enough to look up the rewards.
    Object& screen = Spawn(fmt::format(
        R"({{"name": "Screen", "components": {{"RuntimeEventUIController": {{"rankTabManager": "RankTab"}}}},
        "children": [{{"name": "RankTab", "components": {{"RankTabManager": {{"configFile": {}}}}}}}]}})",
        kLadder));
    screen.Require<RuntimeEventUIController>().Construct(*system, Get<RDataMilestone>(), Get<RDataMailBox>(),
                                                         Get<RDataRuntimeEvent>(), Get<RDataEventByTime>());
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].first, (std::vector<CurrencyAmount>{{CurrencyType::c_pearl, 20}}));
    EXPECT_EQ(mails[0].second, "EVENT REWARD");
    EXPECT_EQ(Wallet(CurrencyType::e_pirates_hook), 0);
    EXPECT_EQ(Get<RDataMilestone>().GetMilestoneData(MilestoneType::Event_Pirates).currentIndex, -1);
    EXPECT_EQ(Get<RDataRuntimeEvent>().GetLastRank(), RankTabManager::kBandCount);
    EXPECT_EQ(Get<RDataEventByTime>().GetEventWaitCount(EventByTimeType::live_event_progression_by_time), 1);

    // The next start finds nothing more due.
    StartAgainAt("2025-06-09 11:00:00");
    EXPECT_FALSE(system->isGiveGrants);
}

}  // namespace
}  // namespace zarv
