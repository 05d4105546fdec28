#include "driver/autoplayer/autoplayer.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/persistence/storage/r_storage.h"
#include "game/progression/milestones/milestone_manager.h"
#include "game/progression/tasks/task_manager.h"
#include "support/journey.h"

namespace zarv {
namespace {

std::vector<MailBoxData> Mails() {
    const auto& box = RStorage::Instance().MailBoxDataModel->MailBox;
    return box ? box->MailBoxDatas : std::vector<MailBoxData>();
}

double Bones() {
    return EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone);
}

const TaskBase* Find(const TaskList& tasks, std::string_view name) {
    for (const auto& task : tasks)
        if (task->Name() == name) return task.get();
    return nullptr;
}

/// Three days of play from a Saturday, and the Monday after: the tasks of each day appear, count what the player
/// does, pay by touch, move the milestones on, and what is left uncollected reaches the mailbox.
class TasksJourney : public Journey {
protected:
    TasksJourney() { options.now = DateTime::Parse("2027-03-06 10:00:00"); }
};

TEST_F(TasksJourney, ThreeDaysAndAMondayOfTasks) {
    Start();
    // The tasks open at level 2.
    EXPECT_FALSE(TaskManager::DidTasksCreated());
    Autoplayer(*game).Play(20 * 60, Autoplayer::LevelReached(2));
    ASSERT_TRUE(TaskManager::DidTasksCreated());
    ASSERT_TRUE(Find(TaskManager::GetDailyTasks(), "Exchanger"));  // Saturday's
    EXPECT_FALSE(Find(TaskManager::GetDailyTasks(), "Playtime"));

    // Eating, selling and swimming count as the autoplayer plays on, and it collects what it finishes.
    Autoplayer(*game).Play(6 * 60, Autoplayer::LevelReached(3));
    const TaskBase& fish = *Find(TaskManager::GetDailyTasks(), "CatchFish");
    EXPECT_GT(fish.Progress().CurrentAmount(), 0);
    EXPECT_GT(MilestoneManager::GetCurrentMilestone()->currentStepCount + MilestoneManager::GetCurrentMilestoneIndex(),
              0);

    // Opening the settings is a task of Saturday; the player leaves its reward for tomorrow.
    Press("SettingsButton");
    Press("Close");
    const TaskBase& panel = *Find(TaskManager::GetDailyTasks(), "OpenPanel");
    EXPECT_TRUE(panel.Progress().DidCompleted());
    EXPECT_FALSE(panel.Progress().DidCollected());
    ASSERT_TRUE(OnScreen("TaskButton/Badge"));
    Press("TaskButton");
    EXPECT_TRUE(OnScreen("WEEKLY"));
    Press("Close");

    // Sunday: yesterday's reward comes by mail, and Sunday's own tasks start.
    Restart(24 * 3600);
    Wait(2);
    EXPECT_TRUE(Find(TaskManager::GetDailyTasks(), "Playtime"));
    const std::vector<MailBoxData> mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].rewardInfo, "DAILY TASKS REWARD");
    EXPECT_EQ(mails[0].Rewards, (std::vector<CurrencyAmount>{{CurrencyType::c_fishbone, 130}}));
    // The day's entry is counted by coming back.
    EXPECT_TRUE(Find(TaskManager::GetDailyTasks(), "DailyEntry")->Progress().DidCompleted());

    // The mailbox opens at level 5.
    Autoplayer(*game).Play(30 * 60, Autoplayer::LevelReached(5));
    Press("MailButton");
    const double before = Bones();
    Press("Claim");
    EXPECT_EQ(Bones(), before + 130);
    Press("Collect");
    EXPECT_EQ(Bones(), before + 130);
    EXPECT_FALSE(OnScreen("Mail/Claim"));
    EXPECT_TRUE(Mails()[0].IsClaimed);
    Press("Close");

    // Monday: a new week, so the milestones start again from the first, where only today's entry has counted.
    Restart(24 * 3600);
    Wait(2);
    EXPECT_EQ(MilestoneManager::GetCurrentMilestoneIndex(), 0);
    EXPECT_TRUE(Find(TaskManager::GetDailyTasks(), "DailyEntry")->Progress().DidCompleted());
    EXPECT_EQ(MilestoneManager::GetCurrentMilestone()->currentStepCount, 1);
    EXPECT_TRUE(Find(TaskManager::GetDailyTasks(), "Playtime"));  // Monday's
    EXPECT_EQ(Mails().size(), 1u);
}

// Each weekday's tasks that the Coral Sea can feed are counted by ordinary play, and so are the week's.
TEST_F(TasksJourney, TheTasksOfEachDayAreCountedByPlay) {
    struct Day {
        int daysLater;
        std::vector<std::string_view> daily;
    };
    options.now = DateTime::Parse("2027-03-01 08:00:00");  // a Monday
    Start();
    Autoplayer(*game).Play(20 * 60, Autoplayer::LevelReached(2));
    ASSERT_TRUE(TaskManager::DidTasksCreated());
    const auto counted = [](const TaskList& tasks, std::string_view name) {
        const TaskBase* task = Find(tasks, name);
        return task && (task->Progress().CurrentAmount() > 0 || task->Progress().DidCompleted());
    };
    // The first day is no return; a grown player seldom stoops to sardines, which the week's task counts.
    for (const Day& day :
         {Day{0, {"Playtime", "CollectCurrency"}}, Day{1, {"CatchFish", "Upgrade", "SpendCurrency", "DailyEntry"}},
          Day{1, {"CatchFish", "GainExp", "DailyEntry"}}, Day{2, {"QuestComplete", "DailyEntry"}}}) {
        if (day.daysLater > 0) Restart(day.daysLater * 24 * 3600.0);
        Autoplayer(*game).Play(12 * 60);
        for (const std::string_view name : day.daily) {
            EXPECT_TRUE(counted(TaskManager::GetDailyTasks(), name))
                << name << " on day " << DateTime::Now().ToString();
        }
    }
    for (const std::string_view name : {"CatchFish", "GainExp", "Upgrade", "Playtime", "QuestComplete"}) {
        EXPECT_TRUE(counted(TaskManager::GetWeeklyTasks(), name)) << name << " of the week";
    }
}

}  // namespace
}  // namespace zarv
