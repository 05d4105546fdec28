#include "driver/autoplayer/autoplayer.h"
#include "game/buildings/exchanger/exchanger.h"
#include "game/buildings/farm/farm_collection.h"
#include "game/buildings/farm/farm_controller.h"
#include "game/companions/bots/bot_shop_base.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/enemies/bosses/boss_controller.h"
#include "game/enemies/spawning/spawner_system.h"
#include "game/persistence/storage/r_storage.h"
#include "game/progression/milestones/milestone_manager.h"
#include "game/progression/tasks/task_manager.h"
#include "support/deep_sea_test.h"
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

    // Opening the settings is a task of Saturday: its banner drops in once the settings and whatever waited for them
    // are put away, and a tap on it opens the tasks, where the player leaves its reward for tomorrow.
    Press("SettingsButton");
    const TaskBase& panel = *Find(TaskManager::GetDailyTasks(), "OpenPanel");
    EXPECT_TRUE(panel.Progress().DidCompleted());
    Wait(1);
    EXPECT_FALSE(OnScreen("TASK COMPLETE!")) << "over the settings";
    Press("Close");
    // What waited for the settings comes in its turn, each put away as a player does.
    const auto putAwayUntil = [&](std::string_view wanted) {
        for (int look = 0; look < 40; ++look) {
            if (OnScreen(wanted)) return true;
            for (const char* button : {"LevelUp/Body/Continue", "Close", "Collect"}) {
                const std::optional<ScreenItem> item = OnScreen(button);
                if (item && item->pressable) {
                    game->Tap(item->pixels.Center());
                    break;
                }
            }
            Wait(0.25);
        }
        return false;
    };
    ASSERT_TRUE(putAwayUntil("TASK COMPLETE!"));
    EXPECT_EQ(OnScreen("TaskComplete/Banner/Task")->text, "OPEN THE SETTINGS PANEL");
    Press("TaskComplete/Banner");
    EXPECT_TRUE(OnScreen("WEEKLY"));
    Press("Close");
    EXPECT_FALSE(panel.Progress().DidCollected());
    ASSERT_TRUE(putAwayUntil("TaskButton/Badge"));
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

/// A task type that ordinary play in the Coral Sea does not reach at once, on a day of the first week of March 2027
/// whose shipped list holds it, and what a player does for it.
class TaskTypesJourney;
struct TaskCase {
    std::string_view task;
    std::string_view requirement;
    bool weekly = false;
    /// The week starts on Monday the 1st; Halloween runs all of it.
    int dayOfMarch = 4;
    void (TaskTypesJourney::*play)() = nullptr;
};

/// The last save of the Coral Sea (the creature at level 7, its farm risen), or for the boss the Deep Sea that follows.
class TaskTypesJourney : public DeepSeaTest, public testing::WithParamInterface<TaskCase> {
public:
    void StartOn(int dayOfMarch) {
        LaySave("last");
        options.now = DateTime(2027, 3, dayOfMarch).AddSeconds(10 * 3600);
        Start();
        CloseDealPanels();
        Wait(2);
    }

    static FarmController& Farm() { return *Ref(FindInScenes<FarmCollection>()->GetFarmController(FarmType::A)); }

    void UpgradeTheFarm() {
        WarpTo(Farm().GetTransform().Position());
        Press("Farm");
        Press("Income/Buy");
        Press("Close");
    }

    void CollectAtTheFarm() {
        UpgradeTheFarm();
        game->Away(15 * 60);
        // Coming back to the farm shows its button again.
        WarpTo(Farm().GetTransform().Position() + Vec3(0, 0, -30));
        WarpTo(Farm().GetTransform().Position());
        Press("Farm");
        Press("Collect");
        Wait(1);
    }

    void TradeAtTheExchanger() {
        WarpTo(FindInScenes<ExchangerBase>()->GetTransform().Position());
        Press("Exchanger/WorldButton/Button");
        Wait(1);
        for (const ScreenItem& item : QueryScreen()) {
            if (item.path.ends_with("/Trade") && item.pressable) {
                game->Tap(item.pixels.Center());
                break;
            }
        }
        Wait(1);
    }

    /// A thumb's drag up the shop's list, down to its gifts.
    void TakeTheShopsGift() {
        Press("ShopButton");
        Wait(1);
        const Vec2 from = OnScreen("MainTab")->pixels.Center() + Vec2(0, 200);
        game->Touch(TouchPhase::Down, from);
        for (int step = 1; step <= 10; ++step) game->Touch(TouchPhase::Move, from - Vec2(0, 50.f * step));
        game->Touch(TouchPhase::Up, from - Vec2(0, 500));
        Wait(1);
        Press("FreeItem/Buy");
        Wait(1);
    }

    void BuyInTheStore() {
        Press("ShopButton");
        Wait(1);
        Press("MoneyItem/Buy");
        Press("Sheet/Buy");
        Wait(3);
    }

    void WatchTheTimedPrize() {
        ASSERT_TRUE(game->RunUntil([] { return OnScreen("TimedPrizeButton").has_value(); }, 400));
        Press("TimedPrizeButton");
        Press("Watch");
        Wait(16);
        Press("Close");
        Wait(1);
    }

    void CatchTheEventsFish() {
        const TaskCase& which = GetParam();
        Autoplayer player(*game);
        EXPECT_TRUE(player.Play(15 * 60, [&which] { return Counted(*Shipped(which)); }).reached) << player.LastDeed();
    }

    void BuyAHunter() {
        for (BotShopBase* shop : FindAllInScenes<BotShopBase>(Search::IncludeInactive)) {
            if (shop->area == BotShopArea::CoralSea) WarpTo(shop->GetTransform().Position());
        }
        Press("Bots");
        Press("HunterCount/Buy");
        Press("Close");
        WarpTo(Farm().GetTransform().Position());
        const TaskCase& which = GetParam();
        EXPECT_TRUE(game->RunUntil([&which] { return Counted(*Shipped(which)); }, 600));
    }

    /// At the Brumaloth's lair in the Magma Rift, once it holds its boss.
    void HuntTheBoss() {
        SpawnerSystem* lair = nullptr;
        for (SpawnerSystem* area : FindAllInScenes<SpawnerSystem>(Search::IncludeInactive)) {
            if (area->GetObject().Find<QuestArea>() && area->GetTransform().Parent()->GetObject().Name() == "Lair")
                lair = area;
        }
        ASSERT_NE(lair, nullptr);
        WarpTo(lair->GetTransform().Position() + Vec3(0, 0, 9));
        BossController* boss = nullptr;
        ASSERT_TRUE(game->RunUntil(
            [&] {
                const std::vector<Ref<IEnemy>> members = lair->enemyContainer.GetActiveEnemies();
                boss = members.empty() ? nullptr : members.front()->GetSceneObject().Find<BossController>();
                return boss != nullptr;
            },
            60));
        // The fight itself is the boss journey's: here the boss dies as it does once eaten.
        boss->Dead();
        Wait(0.5);
    }

    static const TaskBase* Shipped(const TaskCase& which) {
        for (const auto& task : which.weekly ? TaskManager::GetWeeklyTasks() : TaskManager::GetDailyTasks()) {
            if (task->Name() == which.task && task->MainDetails().requirement == which.requirement) return task.get();
        }
        return nullptr;
    }

    static bool Counted(const TaskBase& task) {
        return task.Progress().CurrentAmount() > 0 || task.Progress().DidCompleted();
    }
};

TEST_P(TaskTypesJourney, IsCountedByWhatThePlayerDoes) {
    const TaskCase& which = GetParam();
    if (which.play == &TaskTypesJourney::HuntTheBoss) {
        StartInTheDeepSea(13);
    } else {
        StartOn(which.dayOfMarch);
    }
    ASSERT_TRUE(TaskManager::DidTasksCreated());
    const TaskBase* task = Shipped(which);
    ASSERT_NE(task, nullptr) << "that day's shipped list holds " << which.task << " " << which.requirement;
    EXPECT_FALSE(Counted(*task));
    (this->*which.play)();
    ASSERT_NE(Shipped(which), nullptr);
    EXPECT_TRUE(Counted(*Shipped(which)));
    log.TakeWarnings();
    log.TakeInfos();
}

INSTANTIATE_TEST_SUITE_P(Shipped, TaskTypesJourney,
                         testing::Values(TaskCase{"Farm", "1-Upgrade", false, 4, &TaskTypesJourney::UpgradeTheFarm},
                                         TaskCase{"Farm", "500-Collect-c_fishbone", true, 4,
                                                  &TaskTypesJourney::CollectAtTheFarm},
                                         TaskCase{"WatchReward", "1", false, 4, &TaskTypesJourney::WatchTheTimedPrize},
                                         TaskCase{"FreeCurrency", "1", false, 5, &TaskTypesJourney::TakeTheShopsGift},
                                         TaskCase{"Exchanger", "1", false, 6, &TaskTypesJourney::TradeAtTheExchanger},
                                         TaskCase{"RuntimeEvent", "5", false, 7, &TaskTypesJourney::CatchTheEventsFish},
                                         TaskCase{"IAP", "Purchase", true, 4, &TaskTypesJourney::BuyInTheStore},
                                         TaskCase{"Bot", "20-Hunter", true, 4, &TaskTypesJourney::BuyAHunter},
                                         TaskCase{"BossHunt", "1", true, 2, &TaskTypesJourney::HuntTheBoss}),
                         [](const testing::TestParamInfo<TaskCase>& info) {
                             return fmt::format("{}{}", info.param.task, info.param.weekly ? "OfTheWeek" : "OfTheDay");
                         });

}  // namespace
}  // namespace zarv
