/*
 * Follows daily and weekly tasks from their text definitions to the paid reward. StartTasks hands
 * the definitions over as remote data and builds the milestone and task managers; after that the
 * tests raise game events or move the wallet and read the counts back. A finished task puts its
 * reward among the pending ones, moves the milestones a step and queues a banner. Pending rewards
 * leave by a claim or by mail. RestartGame rebuilds the services on the same save, to show what
 * progress survives.
 */
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/enemy_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/mail_box_events.h"
#include "game/app/events/player_events.h"
#include "game/app/events/playtime_control_events.h"
#include "game/app/events/task_events.h"
#include "game/app/queue/pop_up_queue_system.h"
#include "game/app/widgets/message_turns.h"
#include "game/economy/economy_test.h"
#include "game/progression/milestones/milestone_manager.h"
#include "game/progression/tasks/task_complete_popup.h"
#include "game/progression/tasks/task_manager.h"
#include "game/progression/tasks/task_panel_ui.h"
#include "game/progression/tasks/task_parse.h"

namespace zarv {
namespace {

using Conditions::ConditionHelper;

// A reward text is an amount, a kind and the names that the kind needs, joined by hyphens. Further
// parts after a complete reward are ignored, as with "extra". The amount must be above zero and
// use a point for decimals. Stat names read in lower case, but a currency must be spelled exactly,
// so C_PEARL is refused.
TEST(TaskTexts, RewardsReadOnlyWhenEveryPartNamesSomething) {
    struct Case {
        std::string_view text;
        TaskRewardType kind;
        double amount;
    };
    const Case cases[] = {
        {"100-Currency-c_pearl", TaskRewardType::Currency, 100},
        {"100-Currency-c_pearl-extra", TaskRewardType::Currency, 100},
        {"2.5-Experience", TaskRewardType::Experience, 2.5},
        {"5-Upgrade-movespeed-ratio", TaskRewardType::Upgrade, 5},
        {"0-Currency-c_pearl", TaskRewardType::None, 0},
        {"-5-Currency-c_pearl", TaskRewardType::None, 0},
        {"100", TaskRewardType::None, 0},
        {"100-None", TaskRewardType::None, 0},
        {"100-Currency-C_PEARL", TaskRewardType::None, 0},
        {"2,5-Experience", TaskRewardType::None, 0},
        // A number that names no stat would be saved by the stat system.
        {"5-Upgrade-999-ratio", TaskRewardType::None, 0},
        {"5-Upgrade-movespeed-7", TaskRewardType::None, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const std::optional<TaskReward> reward = TaskRewardExtensions::UpdateRewardTo(test.text);
        // An empty result is compared as None, so a row with None allows for no reward as well as
        // for one without a kind.
        EXPECT_EQ(reward ? reward->rewardType : TaskRewardType::None, test.kind);
        if (reward) EXPECT_EQ(reward->Amount(), test.amount);
    }
    const TaskReward upgrade = *TaskRewardExtensions::UpdateRewardTo("5-Upgrade-movespeed-ratio");
    EXPECT_EQ(upgrade.upgradeReward.statName, StatName::MoveSpeed);
    EXPECT_EQ(upgrade.upgradeReward.calculationType, StatCalculationType::Ratio);
}

// The calendar rules behind daily and weekly progress. A week runs from Monday to Sunday, so on
// Wednesday 3 March a later Sunday still belongs to it. A date without a time of day does not read
// and is in no week. GetDateTime answers today for unreadable text, but IsToday still says no to
// it.
TEST(TaskDates, TheWeekIsCountedFromMondayAndSplitsAtNewYear) {
    WallClock::UseVirtual(DateTime::Parse("2027-03-03 12:00:00"));  // a Wednesday
    EXPECT_TRUE(ConditionHelper::IsThisWeek("2027-03-01 00:00:01"));
    EXPECT_TRUE(ConditionHelper::IsThisWeek("2027-03-07 23:59:59"));
    EXPECT_FALSE(ConditionHelper::IsThisWeek("2027-02-28 23:59:59"));
    EXPECT_FALSE(ConditionHelper::IsThisWeek("2027-03-03"));
    EXPECT_TRUE(ConditionHelper::IsToday("2027-03-03 00:00:00"));
    EXPECT_FALSE(ConditionHelper::IsToday("not a date"));
    EXPECT_EQ(ConditionHelper::GetDateTime("not a date"), DateTime::Today());
    // The age must lie strictly between zero and the limit: now itself is out, one second ago is
    // within 2, and two seconds ago is not.
    EXPECT_FALSE(ConditionHelper::IsDateWithinExpirationRange("2027-03-03 12:00:00", 60));
    EXPECT_TRUE(ConditionHelper::IsDateWithinExpirationRange("2027-03-03 11:59:59", 2));
    EXPECT_FALSE(ConditionHelper::IsDateWithinExpirationRange("2027-03-03 11:59:58", 2));

    // Friday 1 January 2027: the last days of 2026 are another week, so weekly progress starts again.
    WallClock::UseVirtual(DateTime::Parse("2027-01-01 09:00:00"));
    // 30 December is the Wednesday just before this Friday, within the same Monday to Sunday, and
    // is still refused because the year differs.
    EXPECT_FALSE(ConditionHelper::IsThisWeek("2026-12-30 09:00:00"));
    EXPECT_TRUE(ConditionHelper::IsThisWeek("2027-01-03 09:00:00"));
}

/// The task feature on the shipped economy, with definitions of the test's own.
class TasksTest : public EconomyTest {
protected:
    // Monday's list has one task of an unknown type, and two weekly tasks have a part that does
    // not read: the reward "oops" and the requirement "two". Three daily and two weekly tasks
    // remain, which the indices of Daily and Weekly count.
    static constexpr std::string_view kDefinitions = R"({"level": 1,
        "dailyTasks": [{"day": "Monday", "tasks": [
            {"task": "CollectCurrency", "requirement": "100-c_pearl", "reward": "50-Currency-c_fishbone"},
            {"task": "CatchFish", "requirement": "3-Random", "reward": "2-Currency-c_pearl"},
            {"task": "NoSuchType", "requirement": "1", "reward": "1-Currency-c_pearl"},
            {"task": "DailyEntry", "requirement": "1", "reward": "7-Currency-c_pearl"}]},
          {"day": "Tuesday", "tasks": [{"task": "Exchanger", "requirement": "1", "reward": "1-Currency-c_pearl"}]}],
        "weeklyTasks": [
            {"task": "SpendCurrency", "requirement": "50-c_pearl", "reward": "10-Experience"},
            {"task": "GainExp", "requirement": "100-Gain", "reward": "oops"},
            {"task": "BossHunt", "requirement": "two", "reward": "1-Currency-c_pearl"}]})";

    static constexpr std::string_view kCollection = R"([
        {"task": {"name": "GainExp"}, "taskBackupJson": {"tasks": [{}, {"requirement": "4000-Gain", "reward": "3-Currency-c_pearl"}]}},
        {"task": {"name": "BossHunt"}, "taskBackupJson": {"tasks": [{}]}}])";

    // The remote text has to be merged before the services start and the managers are constructed.
    // The milestones come before the tasks, whose completions move them.
    void StartTasks(std::string_view definitions = kDefinitions, std::string_view collection = kCollection) {
        remote->Merge(fmt::format(R"({{"daily_weekly_tasks": {}}})", definitions), "test");
        StartEconomy();
        tasks = Spawn(fmt::format(R"({{"name": "Tasks", "components": {{
            "MilestoneManager": {{"milestoneJson": {{"milestones": [
                {{"totalStepCount": 2, "reward": "30-Currency-c_pearl", "description": "First"}},
                {{"totalStepCount": 1, "reward": "5-Experience", "description": "Second"}}]}}}},
            "TaskManager": {{"tasksCollection": {{"tasksReferences": {}}}}}}}}})",
                                  collection));
        tasks->Require<MilestoneManager>().Construct(Get<RDataTaskMilestone>());
        tasks->Require<TaskManager>().Construct(Get<RDataTasks>());
    }

    // Starts again with the definitions above; a test with its own has to call RestartServices and
    // StartTasks itself.
    void RestartGame() {
        RestartServices();
        StartTasks();
    }

    // The index counts the tasks that were kept: the daily entry is 2 although it stands fourth in
    // the definitions.
    static TaskBase& Daily(int index) { return *TaskManager::GetDailyTasks().at(index); }
    static TaskBase& Weekly(int index) { return *TaskManager::GetWeeklyTasks().at(index); }
    static double Count(const TaskBase& task) { return task.Progress().CurrentAmount(); }
    // Rewards earned but not yet paid, under the key of the daily or the weekly list.
    std::vector<CurrencyAmount> Pending(std::string_view key) {
        return Get<RDataTasks>().GetRewardData(std::string(key));
    }

    Ref<Object> tasks;
};

TEST_F(TasksTest, TodaysListsAreBuiltAndAnUnreadableTaskTakesAStandInOrLeaves) {
    StartTasks();
    ASSERT_EQ(TaskManager::GetDailyTasks().size(), 3u);
    EXPECT_EQ(Daily(0).Description(), "COLLECT 100<sprite name=c_pearl>");
    EXPECT_EQ(Daily(2).Name(), "DailyEntry");
    // The experience task runs as its stand-in, but keeps its own identity; the boss hunt has none to take.
    ASSERT_EQ(TaskManager::GetWeeklyTasks().size(), 2u);
    EXPECT_EQ(Weekly(1).Progress().RequirementAmount(), 4000);
    EXPECT_EQ(Weekly(1).FromDefaultBackupIndex, 1);
    EXPECT_EQ(Weekly(1).DataID(), "GainExp_100-Gain_oops");
    log.TakeWarnings();
    // From Monday 10:00 the week runs to the next Monday's early morning.
    EXPECT_EQ(TaskManager::RemainingTime(), TimeSpan::FromHours(14 + 6 * 24) + TimeSpan::FromSeconds(10));
}

TEST_F(TasksTest, TheMilestoneBarShowsTheTimeLeftToTheMinute) {
    StartTasks();
    log.TakeWarnings();
    const Object& bar = Spawn(R"({"name": "Bar", "components": {"Text": {}, "TaskMainBarUI": {"timerText": "."}}})");
    const Text& timer = bar.Require<Text>();
    // The countdown starts at 6 days, 14 hours and 10 seconds and loses one second in each second of play.
    Seconds(8);
    // Seconds are dropped, not rounded. After 8 seconds 2 are left above the full hour, so the
    // minutes read 00; after 13 the hour is broken and 13h. 59m. 57s. shows as 13h. 59m.
    EXPECT_EQ(timer.GetText(), "6d. 14h. 00m.");
    Seconds(5);
    EXPECT_EQ(timer.GetText(), "6d. 13h. 59m.");
    Seconds(60);
    EXPECT_EQ(timer.GetText(), "6d. 13h. 58m.");
}

TEST_F(TasksTest, WalletTasksCountOnlyTheirOwnDirectionAndADepositLowersNothing) {
    StartTasks();
    log.TakeWarnings();
    // The collecting task counts 60 + 20 = 80 and the spending task 30. The step from 30 down to
    // 10 is a set amount and counts for neither.
    EconomyManager::IncreaseCurrency(CurrencyType::c_pearl, 60, "test");
    EconomyManager::DecreaseCurrency(CurrencyType::c_pearl, 30, "test");
    // A quest deposit sets the wallet outright, and may raise the increase with less than before.
    EconomyManager::SetCurrencyAmount(CurrencyType::c_pearl, 10);
    // The wallet did not rise before this news. The task must not take the drop as a negative gain
    // and fall below 60.
    EventManager::Economy::OnCurrencyIncreased.Invoke(CurrencyType::c_pearl);
    EconomyManager::IncreaseCurrency(CurrencyType::c_pearl, 20, "test");
    EXPECT_EQ(Count(Daily(0)), 80);
    EXPECT_EQ(Count(Weekly(0)), 30);
}

TEST_F(TasksTest, ProgressAndDistinctKindsSurviveARestartExactly) {
    StartTasks();
    log.TakeWarnings();
    EconomyManager::IncreaseCurrency(CurrencyType::c_pearl, 29, "test");
    EventManager::Enemy::OnEnemyDead.Invoke(EnemyType::Sardine, false);
    EventManager::Enemy::OnEnemyDead.Invoke(EnemyType::Sardine, false);
    // Two sardines are one kind, and the task asks for three different ones.
    EXPECT_EQ(Count(Daily(1)), 1);
    RestartGame();
    log.TakeWarnings();
    EXPECT_EQ(Count(Daily(0)), 29);
    EventManager::Enemy::OnEnemyDead.Invoke(EnemyType::Sardine, false);
    EventManager::Enemy::OnEnemyDead.Invoke(EnemyType::Clownfish, true);
    // The sardine was stored before the restart and adds nothing; the clownfish is the second
    // kind.
    EXPECT_EQ(Count(Daily(1)), 2);
}

TEST_F(TasksTest, OnlyACatchFishTaskStoresItsKindsAndAnOlderRecordWithEmptyListsStillReads) {
    StartTasks();
    log.TakeWarnings();
    EventManager::Enemy::OnEnemyDead.Invoke(EnemyType::Sardine, false);
    // Saves, then reads the daily data back as JSON and keys each task's kinds by its ID up to the
    // first underscore, which is the name of its type. This works because no type stands twice in
    // Monday's list.
    const auto stored = [] {
        TaskManager::SaveTasks();
        std::map<std::string, Json> kinds;
        const Json saved = Json::parse(ToJson(*TaskManager::GetDailyData()));
        for (const Json& task : saved["tasksList"]) {
            const auto id = task["taskID"].get<std::string>();
            kinds[id.substr(0, id.find('_'))] = task["killedEnemies"];
        }
        return kinds;
    };
    EXPECT_EQ(stored()["CatchFish"].size(), 1u);
    EXPECT_TRUE(stored()["CollectCurrency"].is_null());
    EXPECT_TRUE(stored()["DailyEntry"].is_null());

    // Saves from before held an empty list for every kind of task.
    const std::shared_ptr<RTasksListData> older = TaskManager::GetDailyData();
    // Rebuilds the older form by hand; the CatchFish task already has its list and keeps the
    // sardine in it.
    for (RTaskData& task : older->tasksList)
        if (!task.killedEnemies) task.killedEnemies.emplace();
    TaskManager::SetDailyData(older);
    RestartGame();
    log.TakeWarnings();
    EventManager::Enemy::OnEnemyDead.Invoke(EnemyType::Sardine, false);
    EventManager::Enemy::OnEnemyDead.Invoke(EnemyType::Clownfish, false);
    EXPECT_EQ(Count(Daily(1)), 2) << "the sardine was counted before";
    EXPECT_EQ(stored()["CatchFish"].size(), 2u);
    EXPECT_TRUE(stored()["CollectCurrency"].is_null());
}

TEST_F(TasksTest, ARewardIsPaidOnceWhetherCollectedOrMailed) {
    StartTasks();
    log.TakeWarnings();
    std::vector<std::pair<std::string, std::vector<CurrencyAmount>>> mails;
    EventManager::MailBox::OnSendReward.Add(nullptr, [&mails](std::vector<CurrencyAmount> rewards, std::string title) {
        mails.emplace_back(title, rewards);
    });
    EconomyManager::IncreaseCurrency(CurrencyType::c_pearl, 100, "test");
    EventManager::Enemy::OnEnemyDead.Invoke(EnemyType::Sardine, false);
    EventManager::Enemy::OnEnemyDead.Invoke(EnemyType::Carp, false);
    EventManager::Enemy::OnEnemyDead.Invoke(EnemyType::Bass, false);
    EXPECT_EQ(Pending(TaskManager::DailyTasks),
              (std::vector<CurrencyAmount>{{CurrencyType::c_fishbone, 50}, {CurrencyType::c_pearl, 2}}));

    const double fishbone = Wallet(CurrencyType::c_fishbone);
    Daily(0).CollectReward();
    // The first call took the reward off the pending list, so this one has nothing left to pay.
    Daily(0).CollectReward();
    EXPECT_EQ(Wallet(CurrencyType::c_fishbone), fishbone + 50);
    EXPECT_EQ(Pending(TaskManager::DailyTasks), (std::vector<CurrencyAmount>{{CurrencyType::c_pearl, 2}}));

    // The next play day mails what is left, before the daily entry that it completes adds its own.
    EventManager::PlaytimeControl::OnControlPlaytimeDayStreak.Invoke();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].first, "DAILY TASKS REWARD");
    EXPECT_EQ(mails[0].second, (std::vector<CurrencyAmount>{{CurrencyType::c_pearl, 2}}));
    EXPECT_TRUE(Daily(2).Progress().DidCompleted());
    EXPECT_EQ(Pending(TaskManager::DailyTasks),
              (std::vector<CurrencyAmount>{{CurrencyType::c_pearl, 2}, {CurrencyType::c_pearl, 7}}));
}

TEST_F(TasksTest, FinishedTasksMoveTheMilestonesWhichPayAtTheClaim) {
    StartTasks();
    log.TakeWarnings();
    int completions = 0;
    EventManager::Task::OnMilestoneCompleted.Add(nullptr, [&completions] { ++completions; });
    // 100 pearls gained finish the daily collecting task and 50 spent finish the weekly one, which
    // makes the two steps of the first milestone. The further 10 must not finish anything twice,
    // so one completion is heard.
    EconomyManager::IncreaseCurrency(CurrencyType::c_pearl, 100, "test");
    EconomyManager::DecreaseCurrency(CurrencyType::c_pearl, 50, "test");
    EconomyManager::DecreaseCurrency(CurrencyType::c_pearl, 10, "test");
    ASSERT_TRUE(MilestoneManager::IsCurrentMilestoneComplete());
    EXPECT_EQ(completions, 1);
    // Milestone rewards wait under the weekly key.
    EXPECT_EQ(Pending(TaskManager::WeeklyTasks), (std::vector<CurrencyAmount>{{CurrencyType::c_pearl, 30}}));

    const double pearls = Wallet(CurrencyType::c_pearl);
    MilestoneManager::CollectReward();
    EXPECT_EQ(Wallet(CurrencyType::c_pearl), pearls + 30);
    EXPECT_EQ(MilestoneManager::GetCurrentMilestoneIndex(), 1);
    EXPECT_TRUE(Pending(TaskManager::WeeklyTasks).empty());
    // A second tap lands on the next milestone, which has not earned its reward.
    MilestoneManager::CollectReward();
    EXPECT_EQ(MilestoneManager::GetCurrentMilestoneIndex(), 1);
    EXPECT_FALSE(MilestoneManager::GetAllMilestones()[1].isClaimed);
    RestartGame();
    log.TakeWarnings();
    EXPECT_EQ(MilestoneManager::GetCurrentMilestoneIndex(), 1);
    EXPECT_TRUE(MilestoneManager::GetAllMilestones()[0].isClaimed);
}

TEST_F(TasksTest, GainedExperienceCountsAcrossALevelUp) {
    StartTasks();
    log.TakeWarnings();
    const auto [current, max] = ExperienceManager::GetCurrentAndMaxExp();
    ExperienceManager::Gain(static_cast<float>(max - current - 5), true);
    // The three gains cross the level's end: 5 short of it, then 10 and 3 more, in all max -
    // current + 8. The count must add up the gains, because the experience shown starts again at
    // the new level.
    EXPECT_EQ(Count(Weekly(1)), max - current - 5);
    ExperienceManager::Gain(10, true);
    ExperienceManager::Gain(3, true);
    EXPECT_GE(ExperienceManager::GetShowingLevel(), 2);
    EXPECT_EQ(Count(Weekly(1)), max - current + 8);
}

TEST_F(TasksTest, AListLeftOutIsEmptyAndAStandInThatNeverReadsIsGivenUp) {
    StartTasks(
        R"({"level": 1, "weeklyTasks": [{"task": "Exchanger", "requirement": "1", "reward": "1-Currency-c_pearl"}]})");
    EXPECT_TRUE(TaskManager::GetDailyTasks().empty());
    EXPECT_EQ(TaskManager::GetWeeklyTasks().size(), 1u);

    // Every stand-in of the type is unreadable in one way or another: the draws end, and the task leaves the list.
    RestartServices();
    // Not RestartGame, which would bring back the usual definitions. The first entry is empty, the
    // second has an unreadable requirement and the third an unreadable reward, so no draw can
    // succeed.
    StartTasks(R"({"level": 1, "weeklyTasks": [{"task": "GainExp", "requirement": "x", "reward": "1-Currency-c_pearl"},
                                               {"task": "Exchanger", "requirement": "2", "reward": "1-Currency-c_pearl"}]})",
               R"([{"task": {"name": "GainExp"}, "taskBackupJson": {"tasks": [{},
                   {"requirement": "nope", "reward": "1-Currency-c_pearl"}, {"requirement": "5-Level", "reward": "oops"}]}}])");
    ASSERT_EQ(TaskManager::GetWeeklyTasks().size(), 1u);
    EXPECT_EQ(Weekly(0).Name(), "Exchanger");
    EXPECT_FALSE(log.TakeWarnings().empty());
}

TEST_F(TasksTest, EachFinishedTaskGetsItsBannerInTurnAndATapOnItOpensThePanel) {
    StartTasks();
    log.TakeWarnings();
    Object& popup = Template("tasks/complete_popup").Instantiate();
    // Gives the popup time to start up before its banner is looked at.
    Frames(2);
    Transform& banner = *popup.GetTransform().FindChild("Banner");
    const UiView& view = banner.GetObject().Require<UiView>();
    const Text& name = banner.FindChild("Task")->GetObject().Require<Text>();
    EXPECT_TRUE(view.IsHidden());

    // Three in one frame; the type without a display entry says only its own line.
    Daily(0).CheatOnCompleted();
    Weekly(0).CheatOnCompleted();
    Daily(1).CheatOnCompleted();
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        Seconds(0.5);
        EXPECT_TRUE(view.IsShown());
        shown.push_back(name.GetText());
        // One turn lasts 2.6 + 0.35 seconds. The half second already spent is taken off, so each
        // pass of the loop moves on by exactly one turn and looks at the same point of the next
        // banner.
        Seconds(2.6 + 0.35 - 0.5);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"COLLECT 100<sprite name=c_pearl>", "SPEND 50<sprite name=c_pearl>",
                                               "3 DIFFERENT FISH"}));
    Seconds(0.5);
    EXPECT_TRUE(view.IsHidden());
    EXPECT_FALSE(popup.Require<TaskCompletePopup>().IsTaskBeingProcessed());

    // One done while a banner shows goes after it, in the same run.
    Daily(2).CheatOnCompleted();
    Seconds(1);
    Weekly(1).CheatOnCompleted();
    EXPECT_EQ(name.GetText(), "1 DAYS");
    // One second of the first turn is gone; this plays the rest of it and half a second of the
    // next.
    Seconds(2.6 + 0.35 - 1 + 0.5);
    EXPECT_EQ(name.GetText(), TaskCompletePopup::BannerText(Weekly(1)));

    // The panel that a tap opens shows every row, so the banner goes.
    int opened = 0;
    EventManager::HUD::OnTaskPanelViewOpened.Add(nullptr, [&opened] { ++opened; });
    banner.GetObject().Require<Button>().OnClick.Invoke();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(popup.Require<TaskCompletePopup>().IsTaskBeingProcessed());
    // The popup stops work at the tap, but the banner still needs a moment to leave the screen.
    Seconds(0.5);
    EXPECT_TRUE(view.IsHidden());
}

TEST_F(TasksTest, ABannerWaitsWhileAScreenHoldsTheTurnAndGoesWhenOneTakesIt) {
    StartTasks();
    log.TakeWarnings();
    Object& popup = Template("tasks/complete_popup").Instantiate();
    Frames(2);
    Transform& banner = *popup.GetTransform().FindChild("Banner");
    const UiView& view = banner.GetObject().Require<UiView>();
    // Its address is what names the holder of the turn; the value has no meaning.
    const int screen = 0;

    MessageTurns::Hold(&screen);
    Daily(0).CheatOnCompleted();
    Seconds(1);
    EXPECT_TRUE(view.IsHidden());
    MessageTurns::Release(&screen);
    // A released turn is not free at once: the banner lets the queue's pause go by first and shows
    // within the half second after it.
    Seconds(PopUpQueueSystem::kPauseSeconds + 0.1);
    EXPECT_TRUE(view.IsHidden()) << "the pop-up queue's next offer may come yet";
    Seconds(0.5);
    EXPECT_TRUE(view.IsShown());

    MessageTurns::Hold(&screen);
    EXPECT_TRUE(view.IsHidden()) << "gone at once, not sliding away over the screen that takes the turn";
    // The turn is held under the address of a local, so it is given back before that local goes.
    MessageTurns::Release(&screen);
}

}  // namespace
}  // namespace zarv
