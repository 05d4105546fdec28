/*
 * Drives the daily reward calendar through its panel: a test supplies a week table as remote
 * config, presses the claim button, moves the clock, then reads the wallet, the saved model and
 * the tiles. The calendar, its view, the claim button and the timer are all constructed with one
 * RDataDailyReward, the same object that Saved() reads. A saved position that the calendar should
 * find at start is therefore written before StartCalendar. That call also hooks up the counters
 * for resets, week changes and reward pop-ups, which the tests compare at the end.
 */
#include "game/app/events/hud_events.h"
#include "game/app/services/expire_service.h"
#include "game/economy/economy_test.h"
#include "game/framework/project_properties.h"
#include "game/rewards/daily/daily_reward_screens.h"

namespace zarv {
namespace {

using enum CurrencyType;

/// The shipped calendar and its panel, on weeks of the test's own.
class DailyRewardTest : public EconomyTest {
protected:
    // The first week pays 50 + 3 + 4 + 5 + 6 + 7 = 75 pearls and, on its second day, 300
    // fishbones; the second week pays 46 pearls. The totals expected in the tests come from these
    // sums.
    static constexpr std::string_view kTwoWeeks = R"({"isActive": true, "conditionLevel": 1, "adRewardMultiplier": 2,
        "dayCount": 7, "rewardsByWeek": [
        {"rewardsByDay": [{"currencyType": "c_pearl", "currencyValue": 50}, {"currencyType": "c_fishbone", "currencyValue": 300},
                          {"currencyType": "c_pearl", "currencyValue": 3}, {"currencyType": "c_pearl", "currencyValue": 4},
                          {"currencyType": "c_pearl", "currencyValue": 5}, {"currencyType": "c_pearl", "currencyValue": 6},
                          {"currencyType": "c_pearl", "currencyValue": 7}]},
        {"rewardsByDay": [{"currencyType": "c_pearl", "currencyValue": 1}, {"currencyType": "c_pearl", "currencyValue": 2},
                          {"currencyType": "c_pearl", "currencyValue": 3}, {"currencyType": "c_pearl", "currencyValue": 4},
                          {"currencyType": "c_pearl", "currencyValue": 5}, {"currencyType": "c_pearl", "currencyValue": 6},
                          {"currencyType": "c_pearl", "currencyValue": 25}]}]})";

    // The order matters: the remote text is merged before the economy starts, the parts are
    // constructed before the system is reported up, and two frames then let the calendar open.
    void StartCalendar(std::string_view remoteText = kTwoWeeks) {
        // The calendar's config is a JSON text held as a string inside the outer JSON, hence the
        // conversion to std::string and the dump of the wrapper.
        remote->Merge(nlohmann::json{{"daily_reward", std::string(remoteText)}}.dump(), "test");
        StartEconomy();
        Object& canvas =
            Spawn(R"({"name": "MasterCanvas", "canvas": 0, "children": [{"extends": "rewards/calendar"}]})");
        calendar = canvas.GetTransform().FindChild("DailyCalendar")->GetObject().Require<DailyReward>();
        RDataDailyReward& data = Get<RDataDailyReward>();
        calendar->Construct(data, expiry);
        canvas.FindInChildren<DailyRewardView>(Search::IncludeInactive)->Construct(data);
        canvas.FindInChildren<DailyRewardClaimButton>(Search::IncludeInactive)->Construct(data);
        timer = *canvas.FindInChildren<DailyRewardTimerUI>(Search::IncludeInactive);
        timer->Construct(data);
        // The counters are attached before the system is reported up, so nothing raised during the
        // opening frames is missed.
        calendar->OnRewardResetted.Add(calendar.Get(), [this] { ++resets; });
        calendar->OnWeekChanged.Add(calendar.Get(), [this] { ++weekChanges; });
        // Keeps only the list of rewards from each pop-up; the remaining arguments are swallowed
        // by the pack.
        EventManager::HUD::OnCurrencyGlobalInfo.Add(calendar.Get(),
                                                    [this](auto& rewards, auto&&...) { shown.push_back(rewards); });
        GlobalProjectProperties::SetSystemUpAndRunning(true);
        Frames(2);
    }

    DailyRewardDataModel& Saved() { return *Get<RDataDailyReward>().GetData(); }
    // Looked up on each call, inactive objects included, so a test can reach the button even while
    // the panel hides it.
    Button& Take() const {
        return *calendar->FindInChildren<DailyRewardClaimButton>(Search::IncludeInactive)->Find<Button>();
    }
    std::vector<Ref<DailyRewardItem>> Tiles() const {
        return calendar->FindInChildren<DailyRewardView>(Search::IncludeInactive)->Items();
    }
    // Reads the text that the player sees, in tile order, so a week's numbering is checked on
    // screen and not just in the model.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& tile : Tiles())
            labels.push_back(tile->GetTransform().FindChild("Plate/Label")->GetObject().Require<Text>().GetText());
        return labels;
    }
    // Gives the position of the first tile that reports itself as current, or -1 when none does,
    // as with an empty row.
    int Current() const {
        const auto tiles = Tiles();
        const auto found = std::ranges::find_if(tiles, [](const auto& tile) { return tile->IsCurrent(); });
        return found == tiles.end() ? -1 : static_cast<int>(found - tiles.begin());
    }

    ExpireService expiry;
    Ref<DailyReward> calendar;
    Ref<DailyRewardTimerUI> timer;
    std::vector<std::vector<CurrencyAmount>> shown;
    int resets = 0;
    int weekChanges = 0;
};

// The claim falls at 20:00, so midnight passes only four hours later. That separates a calendar
// that counts 24 hours from one that compares dates.
TEST_F(DailyRewardTest, ADayPaysOnceAndTheNextComesTwentyFourHoursAfterTheClaimNotAtMidnight) {
    // Set before the calendar starts, so that its first look at the time already uses the virtual
    // clock.
    WallClock::UseVirtual(DateTime::Parse("2027-03-01 20:00:00"));
    StartCalendar();
    ASSERT_TRUE(calendar->Initialized());
    EXPECT_TRUE(Saved().CanClaimReward()) << "never claimed";
    ASSERT_TRUE(Take().Interactable());
    EXPECT_EQ(Current(), 0);

    Take().OnClick.Invoke();
    EXPECT_EQ(Wallet(c_pearl), 50);
    EXPECT_EQ(shown, (std::vector<std::vector<CurrencyAmount>>{{{c_pearl, 50}}}));
    EXPECT_FALSE(Take().Interactable());
    // Despite its name, the index points at the next day to claim: after the first day, position
    // 0, it holds 1.
    EXPECT_EQ(Saved().LastClaimedIndex, 1);
    EXPECT_FALSE(Tiles()[0]->CanClaim());
    EXPECT_EQ(Current(), 1);
    EXPECT_THAT(timer->GetTransform().FindChild("Label")->GetObject().Require<Text>().GetText(),
                testing::StartsWith("For The Next: "));

    // Past midnight is not a new day; a whole 24 hours is.
    Seconds(5 * 3600);
    EXPECT_FALSE(Saved().CanClaimReward());
    // 5 hours plus 19 hours less 10 seconds is 23:59:50 after the claim, so the day must still be
    // closed.
    Seconds(19 * 3600 - 10);
    EXPECT_EQ(resets, 0);
    EXPECT_GT(timer->RemainingTime(), 0);
    // Twelve more seconds end 2 seconds past the full 24 hours, and exactly one reset is expected.
    Seconds(12);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(Saved().CanClaimReward());
    EXPECT_TRUE(Take().Interactable());
    EXPECT_FALSE(timer->GetObject().ActiveSelf()) << "the countdown hides once a day waits";

    Take().OnClick.Invoke();
    EXPECT_EQ(Wallet(c_fishbone), 300);
    EXPECT_EQ(Saved().LastClaimedIndex, 2);
}

// Each pass claims a day and then lets at least 24 hours go by; the pass with day == 3 skips three
// days. If a gap reset the streak, the pearl total and the week change below would not come out.
TEST_F(DailyRewardTest, AMissedDayResetsNothingAndTheSeventhDayTurnsTheWeek) {
    StartCalendar();
    for (int day = 0; day < 7; ++day) {
        Take().OnClick.Invoke();
        // Three days away change nothing: the calendar waits for the player.
        WallClock::Advance(day == 3 ? 3 * 86400 : 86400);
        // The short run after the jump gives the calendar time to open the next day before the
        // button is pressed again.
        Seconds(2);
    }
    // The second day is absent from the sum because it pays fishbones.
    EXPECT_EQ(Wallet(c_pearl), 50 + 3 + 4 + 5 + 6 + 7);
    EXPECT_EQ(weekChanges, 1);
    // The seventh claim wraps the day index from 6 to 0 and moves on to the second week.
    EXPECT_EQ(Saved().LastClaimedIndex, 0);
    EXPECT_EQ(Saved().WeekIndex, 1);
    // The labels follow this counter, not WeekIndex: 1 * 7 + 1 gives "Day 8".
    EXPECT_EQ(Saved().FakeWeekIndex, 1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Day 8", "Day 9", "Day 10", "Day 11", "Day 12", "Day 13", "Day 14"}));
    EXPECT_EQ(Current(), 0);

    // The last week repeats.
    for (int day = 0; day < 7; ++day) {
        Take().OnClick.Invoke();
        WallClock::Advance(86400);
        Seconds(2);
    }
    // With two weeks in the table WeekIndex stays at 1, while FakeWeekIndex goes on to 2, so the
    // first label becomes 2 * 7 + 1 = 15.
    EXPECT_EQ(Saved().WeekIndex, 1);
    EXPECT_EQ(Saved().FakeWeekIndex, 2);
    EXPECT_EQ(Labels().front(), "Day 15");
    EXPECT_EQ(Wallet(c_pearl), 75 + 46);
}

// The save points at week 4, day 6, but the table has one week of three days. The claim is brought
// back to week 0, day 2, pays 9 pearls, and then turns the week as any last day does.
TEST_F(DailyRewardTest, AClaimAfterTheRemoteListShrankStaysInsideIt) {
    // Written before the start, so the calendar meets the outdated position when it opens.
    Saved().WeekIndex = 4;
    Saved().LastClaimedIndex = 6;
    StartCalendar(R"({"isActive": true, "dayCount": 3, "rewardsByWeek": [{"rewardsByDay": [
        {"currencyType": "c_pearl", "currencyValue": 1}, {"currencyType": "c_pearl", "currencyValue": 2},
        {"currencyType": "c_pearl", "currencyValue": 9}]}]})");
    ASSERT_EQ(Tiles().size(), 3u);
    Take().OnClick.Invoke();
    EXPECT_EQ(Wallet(c_pearl), 9) << "the last day of the last week";
    EXPECT_EQ(Saved().WeekIndex, 0);
    EXPECT_EQ(Saved().LastClaimedIndex, 0);
    EXPECT_EQ(weekChanges, 1);
}

// An empty table is reported as an error at start, yet the button can still be pressed. The claim
// must leave LastClaimedTime at 0, or the player would wait a day for nothing.
TEST_F(DailyRewardTest, WithoutRewardsAClaimTakesNothingAndUsesNoDay) {
    StartCalendar(R"({"isActive": true, "dayCount": 0, "rewardsByWeek": []})");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Rewards by week data is missing.")));
    Take().OnClick.Invoke();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Saved().LastClaimedTime, 0);
    EXPECT_TRUE(Saved().CanClaimReward());
}

// Index 4 is the last of five tiles, so the position after it, 5, has no tile. The claim has to
// wrap to 0 before a tile is marked as today's.
TEST_F(DailyRewardTest, AClaimOfTheLastTileOfAShortRowTouchesNoTileBeyondIt) {
    Saved().LastClaimedIndex = 4;
    StartCalendar(R"({"isActive": true, "dayCount": 5, "rewardsByWeek": [{"rewardsByDay": [
        {"currencyType": "c_pearl", "currencyValue": 1}, {"currencyType": "c_pearl", "currencyValue": 2},
        {"currencyType": "c_pearl", "currencyValue": 3}, {"currencyType": "c_pearl", "currencyValue": 4},
        {"currencyType": "c_pearl", "currencyValue": 5}]}]})");
    Take().OnClick.Invoke();
    EXPECT_EQ(Wallet(c_pearl), 5);
    EXPECT_EQ(Current(), 0) << "the week turned, and its first day is today's again";
}

// The opener is constructed before the calendar starts and must have hidden itself by the end; the
// three seconds give a late start its chance to show up.
TEST_F(DailyRewardTest, ASwitchedOffCalendarNeverStartsNorShowsItsButton) {
    Object& opener = Spawn(R"({"name": "Opener", "components": {"DailyRewardPanelOpener": {}}})");
    opener.Require<DailyRewardPanelOpener>().Construct(Get<RDataDailyReward>());
    StartCalendar(R"({"isActive": false, "dayCount": 7, "rewardsByWeek": []})");
    Seconds(3);
    EXPECT_FALSE(calendar->Initialized());
    EXPECT_TRUE(Tiles().empty());
    EXPECT_FALSE(opener.ActiveSelf());
}

TEST_F(DailyRewardTest, PearlsArePicturedByTheirAmount) {
    StartCalendar();
    const auto& holder = calendar->Require<DailyRewardItemSpriteHolder>();
    ASSERT_EQ(holder.pearlItemSprites.size(), 6u);
    // Each pair is an amount and a picture index. 4, 5 and 7 share picture 3, 8 and 19 share 4,
    // and 20 and 25 share 5. An amount between two bands, such as 7.5, gets the first picture, and
    // so does 0.
    const std::vector<std::pair<double, int>> cases = {{1, 0}, {2, 1},  {3, 2},  {4, 3},  {5, 3},   {7, 3},
                                                       {8, 4}, {19, 4}, {20, 5}, {25, 5}, {7.5, 0}, {0, 0}};
    for (const auto& [amount, picture] : cases)
        EXPECT_EQ(holder.PearlSprite(amount), holder.pearlItemSprites[picture]) << amount;
}

}  // namespace
}  // namespace zarv
