/*
 * Tests the timers, expiry dates, update publisher, upgrade tables and time texts that other
 * services build on. The timer tests let game time pass in seconds and read a story string or a
 * counter to see which handlers ran and in what order. The expiry dates follow the wall clock
 * instead, which is moved forward separately. The table tests feed text to a converter asset and
 * compare its rows, written out as one line.
 */
#include "engine/core/json.h"
#include "engine/scene/asset.h"
#include "game/app/services/duration_helper.h"
#include "game/app/services/expire_service.h"
#include "game/app/services/r_converter_asset.h"
#include "game/app/services/ticker.h"
#include "game/app/services/time_formatter.h"
#include "game/app/services/update_examples.h"
#include "game/app/services/update_publisher.h"
#include "support/engine_test.h"

namespace zarv {

namespace {

using testing::ElementsAre;
using Timers = EngineTest;

TEST_F(Timers, ATimerWithATotalTimeCompletesRightAfterItsLastTick) {
    std::string story;
    Ticker::Schedule(1, [&] { story += "t"; },
                     {.tickOnStart = true, .totalTime = 2.5f, .onComplete = [&] { story += "!"; }});
    // Ticks fall at 0, 1 and 2 seconds. The total of 2.5 is not acted on when it is reached but at
    // the next tick, so the fourth tick at 3 seconds still runs and the completion follows it.
    Seconds(2.9);
    EXPECT_EQ(story, "ttt");
    Seconds(5);
    EXPECT_EQ(story, "tttt!");
}

TEST_F(Timers, APauseTakesEffectBetweenIntervalsAndTimeScaleZeroHoldsAll) {
    int ticks = 0;
    const Guid id = Ticker::Schedule(1, [&] { ++ticks; }, nullptr);
    Seconds(0.5);
    // The pause comes in the middle of an interval, which still runs to its end and ticks once;
    // only then does the timer stand still.
    Ticker::Pause(id);
    Seconds(5);
    EXPECT_EQ(ticks, 1);
    Ticker::Resume(id);
    Seconds(0.9);
    Time::SetScale(0);
    Seconds(5);
    EXPECT_EQ(ticks, 1);
    Time::SetScale(1);
    // The 0.9 seconds before the scale went to 0 still count, so 0.2 more complete the interval.
    Seconds(0.2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Timers, AHandlerMayStopItsOwnTimerAndStartAnother) {
    std::string story;
    Guid id;
    id = Ticker::Schedule(
        1,
        [&, word = std::string("a word that lives on the heap ")] {
            // The id is captured by reference because it is assigned only after Schedule returns.
            // Once stopped, the handler still reads its own captured word, so it has to stay alive
            // until the call returns; the text is long enough to be stored outside the string
            // object, where a freed one would be noticed.
            Ticker::Stop(id);
            Ticker::Schedule(1, [&] { story += "new "; }, nullptr);
            story += word;
        },
        nullptr);
    Seconds(3.5);
    EXPECT_EQ(story, "a word that lives on the heap new new ");
}

TEST_F(Timers, AHandlerIsKeptOnceWhileItsTimerRunsAndFreedWhenItStops) {
    const auto held = std::make_shared<int>(0);
    Guid id;
    id = Ticker::Schedule(
        1,
        [&, held] {
            if (++*held == 3) Ticker::Stop(id);
        },
        nullptr);
    Seconds(2.5);
    EXPECT_EQ(*held, 2);
    // One count is the test's own pointer and the other the copy inside the handler, so 2 means
    // the handler is stored once. After the stop at the third tick the count is back to 1.
    EXPECT_EQ(held.use_count(), 2);
    Seconds(2);
    EXPECT_EQ(*held, 3);
    EXPECT_EQ(held.use_count(), 1);

    // A handler that throws is released in the same way as one that is stopped.
    Ticker::Schedule(1, [held] { throw InvalidOperationError("broken"); }, nullptr);
    Seconds(1.5);
    EXPECT_EQ(log.TakeErrors().size(), 1);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Timers, AFailingHandlerIsLoggedAtOnceAndEndsItsTimer) {
    Ticker::Schedule(1, [] { throw InvalidOperationError("broken"); }, nullptr);
    // There is time for three ticks, so a single error shows that the timer ended with the first.
    Seconds(3.5);
    EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST_F(Timers, OnlyClearingWithCompletionCompletesAndNeverForADeadOwner) {
    std::string story;
    const auto schedule = [&](std::string name, const Tracked* owner) {
        // The completion keeps its own copy of the name, because the parameter is gone by the time
        // it runs.
        return Ticker::Schedule(1, [&] { story += "tick"; },
                                {.owner = owner, .onComplete = [&story, name] { story += name; }});
    };
    Object& owner = Object::Create("Owner");
    schedule("orphan", &owner);
    Ticker::Stop(schedule("stopped", nullptr));
    Destroy(owner);
    Seconds(2);
    schedule("cleared", nullptr);
    // Clearing follows at once, before the first tick is due, so the story holds the completion
    // and no tick. The orphan and the stopped timer have left nothing in it.
    Ticker::Clear(true);
    Seconds(2);
    EXPECT_EQ(story, "cleared");
}

TEST_F(Timers, DatesExpireOneASecondInOrderEvenPastAFailingHandler) {
    ExpireService service;
    std::string story;
    const DateTime now = DateTime::Now();
    for (const auto& [name, minutes] : {std::pair{'a', 5}, {'b', 1}, {'c', 5}}) {
        service.RegisterService(now.AddMinutes(minutes))->OnExpire.Add(nullptr, [&story, name] {
            story += name;
            if (name == 'b') throw InvalidOperationError("broken");
        });
    }
    Seconds(2.5);
    EXPECT_EQ(story, "");
    // Ten minutes put all three dates in the past together, yet they are handled one a second: b
    // first as the earliest, then a and c, which share a date, in the order they were registered.
    // The error thrown by b does not hold up the other two.
    WallClock::Advance(600);
    for (const char* expected : {"b", "ba", "bac"}) {
        Seconds(1);
        EXPECT_EQ(story, expected);
    }
    EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST_F(Timers, TheUpdateHarnessMeasuresEachKindAfterItsWarmUp) {
    for (const auto& [kind, subscribers] : {std::pair{"Classic", 0}, {"Publisher", 3}, {"BasePublisher", 3}}) {
        // A restart for each kind keeps subscribers of the last one out of the count, which is 3
        // where the updaters use the publisher and 0 for Classic.
        Restart();
        Object& harness = Spawn(fmt::format(
            R"({{"components": {{"ExampleUpdater": {{"updateMethodType": "{}", "updaterCount": 3}}}}}})", kind));
        Seconds(1.5);
        EXPECT_EQ(UpdatePublisher::Updated.Count(), subscribers) << kind;
        EXPECT_NEAR(harness.Require<ExampleUpdater>().FramesMeasured(), 30, 1) << kind;
    }
}

TEST_F(Timers, ThePublisherDrivesEachRoleOfASubscriber) {
    struct Listener : Tracked, IUpdateSubscriber, ILateUpdateSubscriber {
        std::string story;
        void OnPublishedUpdate() override { story += "u"; }
        void OnPublishedLateUpdate() override { story += "l"; }
    } listener;
    // One call signs the listener up for both of its roles, and one call removes it from both: two
    // frames give ulul, with the update before the late update, and the next two add nothing.
    UpdatePublisher::Instance()->Subscribe(listener);
    Frames(2);
    UpdatePublisher::Instance()->Unsubscribe(listener);
    Frames(2);
    EXPECT_EQ(listener.story, "ulul");
}

using UpgradeTables = EngineTest;

// Writes a row as its value, then amount and currency for each cost, then a semicolon, so 4.5 with
// a cost of 30 becomes "4.5 30 c_fishbone;". A cost that was left out is visible as missing.
std::string Rows(const RConverterAsset& table) {
    std::string text;
    for (const UpdateSettings& row : table.upgrades) {
        text += fmt::format("{}", row.value);
        for (const CurrencyAmount& cost : row.currencies)
            text += fmt::format(" {} {}", cost.currencyValue, cost.currencyType);
        text += ";";
    }
    return text;
}

TEST_F(UpgradeTables, ARemoteTextReplacesTheRowsUnlessItIsBroken) {
    WriteContent("config/speed.json", R"({"filePath": "config/speed.csv"})");
    // The shipped file has a comment line, a space after the commas, Windows line ends and a blank
    // last line, and still reads as one row.
    WriteContent("config/speed.csv", "# Swim speed.\r\nvalue, c_fishbone\r\n4.5, 30\r\n\r\n");
    const std::string shipped = "4.5 30 c_fishbone;";
    // A cost of 0 is left out of its row, and a column that names no currency is ignored. In
    // "1,abc,5,9" the cost is 5: abc takes up no column and the 9 is surplus. Empty text keeps the
    // shipped rows silently. A wrong first heading, a heading without rows, or a row without its
    // cost warns and keeps the shipped rows, even if another row was good.
    const struct {
        std::string text;
        std::string rows;
        std::size_t warnings;
    } cases[] = {
        {"value,c_pearl,c_shell_blue 10,100,0  20,250,5", "10 100 c_pearl;20 250 c_pearl 5 c_shell_blue;", 0},
        {"value,c_pearl 1,abc,5,9", "1 5 c_pearl;", 0},
        {"Value,note,C_PEARL 2,7,0", "2;", 0},
        {"", shipped, 0},
        {"level,c_pearl 1,2", shipped, 1},
        {"value,c_pearl", shipped, 1},
        {"value,c_pearl 1,2 3", shipped, 1},
    };
    for (const auto& each : cases) {
        // The asset is copied, so a conversion changes the copy and the next case starts from the
        // shipped rows again.
        RConverterAsset table = *Asset<RConverterAsset>::Load("speed");
        table.ConvertString(each.text);
        EXPECT_EQ(Rows(table), each.rows) << each.text;
        EXPECT_EQ(log.TakeWarnings().size(), each.warnings) << each.text;
    }
}

TEST(Durations, ShowTheirLargestUnits) {
    const std::tuple<double, std::string, std::string, std::string> cases[] = {
        {59.9, "0M. 59S.", "0H. 0M. 59S.", "00:00:59"},
        {3600, "1H. 0M.", "1H. 0M. 0S.", "01:00:00"},
        {93'784, "1D. 2H.", "1D. 2H. 3M.", "01:02:03"},
    };
    // Seconds are cut, not rounded, so 59.9 shows 59. 93784 seconds are 1 day, 2 hours, 3 minutes
    // and 4 seconds: the brief form keeps two units and the others three, so the digits 01:02:03
    // there mean days, hours and minutes.
    for (const auto& [seconds, brief, full, digits] : cases) {
        EXPECT_EQ(TimeFormatter::FormatTime(seconds), brief);
        EXPECT_EQ(TimeFormatter::FormatRWTime(seconds), full);
        EXPECT_EQ(TimeFormatter::FormatUnitTime(seconds), digits);
    }
    // The time is split into three falling parts that add up to the 6 given.
    EXPECT_THAT(DurationHelper::DivideTimeDescending(6, 3), ElementsAre(3, 2, 1));
}

}  // namespace

}  // namespace zarv
