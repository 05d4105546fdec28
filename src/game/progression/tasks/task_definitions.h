#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "game/app/remote/remote_defaults.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/stat_event_data.h"

namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem {

ZARV_ENUM(TaskWeekday, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);
ZARV_ENUM(CatchFishTaskType, Standard, Fly, Random);
ZARV_ENUM(BotTaskType, Hunter, Gatherer, Upgrade);
ZARV_ENUM(GainXPTaskType, Gain, Level);
ZARV_ENUM(FarmTaskType, Upgrade, Collect);
ZARV_ENUM(IAPTaskType, Subscribe, Purchase);
ZARV_ENUM(OpenPanelList, None, SubscribePanel, UpgradePanel, SettingsPanel, EventPanel, MailBoxPanel, StatPanel);
ZARV_ENUM(PlaytimeTaskType, Total);
ZARV_ENUM(UpgradeTaskType, Upgrade, BlackMarket, GreenMarket, IceMarket, Converter, IAPUpgrade);
ZARV_ENUM(TaskRewardType, None, Currency, Experience, Upgrade);

/// One task: the name of its type, what it asks for and what it pays, as three texts.
struct TaskDetails {
    std::string task{};
    std::string requirement{};
    std::string reward{};

    bool operator==(const TaskDetails&) const = default;
    void Describe(Fields& fields) { fields("task", task)("requirement", requirement)("reward", reward); }
};

/// The tasks of one weekday. Several entries may name the same day.
struct DailyTask {
    TaskWeekday day = TaskWeekday::Sunday;
    std::vector<TaskDetails> tasks{};

    void Describe(Fields& fields) { fields("day", day)("tasks", tasks); }
};

/// Every task of the week, as the remote value `daily_weekly_tasks` sends them.
struct TaskRemote {
    std::string taskVersion{};
    std::string description{};
    std::string startDay{};
    std::string endDay{};
    /// The lowest shown level at which tasks are made.
    int level = 1;
    std::vector<DailyTask> dailyTasks{};
    std::vector<TaskDetails> weeklyTasks{};

    void Describe(Fields& fields) {
        fields("taskVersion", taskVersion)("description", description)("startDay", startDay)("endDay", endDay);
        fields("level", level)("dailyTasks", dailyTasks)("weeklyTasks", weeklyTasks);
    }
};

struct TasksList {
    std::vector<TaskDetails> tasks{};

    void Describe(Fields& fields) { fields("tasks", tasks); }
};

/// How the screens show a task type.
struct TaskUIConfig {
    std::string title{};
    std::string description{};
    std::string icon{};

    void Describe(Fields& fields) { fields("title", title)("description", description)("icon", icon); }
};

struct TaskSelection {
    std::string name{};

    void Describe(Fields& fields) { fields("name", name); }
};

struct TaskReferenceContainer {
    TaskSelection task{};
    TaskUIConfig taskUIConfig{};
    /// The stand-ins of this type, for a task whose own texts cannot be read. Entry 0 is never drawn.
    JsonText taskBackupJson{};

    void Describe(Fields& fields) {
        fields("task", task)("taskUIConfig", taskUIConfig)("taskBackupJson", taskBackupJson);
    }
};

/// The display and the stand-ins of every task type.
struct TasksCollection {
    std::vector<TaskReferenceContainer> tasksReferences{};

    /// Nothing when the type has no entry or its list does not read.
    std::optional<std::vector<TaskDetails>> GetTasksList(const std::string& taskName) const;
    const TaskUIConfig* GetUIConfig(const std::string& taskName) const;

    void Describe(Fields& fields) { fields("tasksReferences", tasksReferences); }
};

struct CurrencyReward {
    CurrencyType currencyType = CurrencyType::All;
    double amount = 0;
};

struct ExperienceReward {
    double amount = 0;
};

struct UpgradeReward {
    StatName statName{};
    StatCalculationType calculationType{};
    double amount = 0;
};

/// What a task or milestone pays; only the member of its kind is filled.
struct TaskReward {
    TaskRewardType rewardType = TaskRewardType::None;
    CurrencyReward currencyReward{};
    ExperienceReward experienceReward{};
    UpgradeReward upgradeReward{};

    double Amount() const;
};

}  // namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem
