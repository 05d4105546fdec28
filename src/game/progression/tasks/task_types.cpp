/*
 * Turns remote task descriptions into live task objects that count game events towards a required
 * amount. ProcessDailyTasks picks the entries for today and hands them to ProcessWeeklyTasks,
 * which makes each task by name through the factory map, sets it up and keeps it if it is usable.
 * Each task type parses its requirement text into its progress object, and its subscriptions then
 * read the kind from there, so the requirement has to be read before events are subscribed. Event
 * handlers pass their steps to UpdateProgress. Wallet and experience tasks also remember the last
 * seen balance, since their events do not bring the amount gained.
 */
#include "game/progression/tasks/task_types.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "engine/async/wait.h"
#include "engine/core/format.h"
#include "game/app/events/boss_hunt_events.h"
#include "game/app/events/bot_events.h"
#include "game/app/events/bot_shop_events.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/enemy_events.h"
#include "game/app/events/exchanger_events.h"
#include "game/app/events/farm_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/app/events/player_events.h"
#include "game/app/events/playtime_control_events.h"
#include "game/app/events/quest_events.h"
#include "game/app/events/task_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/market/b_market_bus_system.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/enemies/core/enemy_collection.h"
#include "game/framework/extensions/currency_format.h"
#include "game/progression/conditions/condition_helper.h"
#include "game/progression/tasks/task_parse.h"

namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem {
namespace {

using Parse = TaskParseExtensions;
using Conditions::ConditionHelper;

std::string Plain(double amount) {
    return FormatNumber(amount);
}
// For currency and experience amounts, which can grow large; counts of actions go through Plain.
std::string Big(double amount) {
    return ToCurrencyFormat(amount, 2, 1000);
}

/// Amount-kind, the kind read by the type's own parse.
template <class Kind>
using KindParse = std::optional<Kind> (*)(const std::vector<std::string>&);

// Reads texts such as "20-Random" into 20 and the kind Random. Nothing comes back unless both
// parts parse, so callers can leave their progress untouched on a bad text.
template <class Kind>
std::optional<std::pair<double, Kind>> AmountAndKind(const std::string& requirement, KindParse<Kind> parseKind,
                                                     std::vector<std::string>* parts = nullptr) {
    std::vector<std::string> split = Parse::Split(requirement);
    const std::optional<double> amount = Parse::TryParseRequirementAmount(split);
    const std::optional<Kind> kind = parseKind(split);
    // Handed out before the check, so the caller gets the split text even on failure. Farm and
    // catch tasks read a third part from it.
    if (parts) *parts = split;
    if (!amount || !kind) return std::nullopt;
    return std::pair(*amount, *kind);
}

/// A task that asks for a count alone and adds one for each time its event is raised.
template <auto& TheEvent, class ProgressType>
class CountTask : public TaskOf<ProgressType> {
public:
    // The form needs one {} for the amount. It is known only at run time, which is why Description
    // wraps it in fmt::runtime.
    explicit CountTask(std::string form) : form(std::move(form)) {}
    std::string Description() const override {
        return fmt::format(fmt::runtime(form), Plain(this->progress.RequirementAmount()));
    }

protected:
    bool ReadRequirement(const std::string& requirement) override {
        // The whole text goes in as a single part, since no kind follows the amount here.
        const std::optional<double> amount = Parse::TryParseRequirementAmount({requirement});
        if (!amount) return false;
        this->progress.SetRequirementAmount(*amount);
        return true;
    }
    // What the event carries is ignored: each raise is one step. Derived tasks may call this and
    // add listeners, or replace it to count by another rule.
    void SubscribeEvents() override {
        this->Listen(TheEvent, [this] { this->UpdateProgress(1); });
    }

private:
    std::string form;
};

/// Counts what the wallet gains of one currency, or what it loses: the difference from the last look, so that
/// movement the other way never lowers progress.
template <class ProgressType>
class WalletTask : public TaskOf<ProgressType> {
public:
    // The flag sets the wording, the sign of the step and which of the two wallet events may
    // count.
    explicit WalletTask(bool spending) : spending(spending) {}
    std::string Description() const override {
        return fmt::format("{} {}<sprite name={}>", spending ? "SPEND" : "COLLECT",
                           Big(this->progress.RequirementAmount()), EnumName(this->progress.targetCurrencyType));
    }

protected:
    bool ReadRequirement(const std::string& requirement) override {
        const std::vector<std::string> parts = Parse::Split(requirement);
        const std::optional<double> amount = Parse::TryParseRequirementAmount(parts);
        const std::optional<CurrencyType> currency = Parse::TryParseCurrencyType(parts, 1);
        if (!amount || !currency) return false;
        this->progress.SetRequirementAmount(*amount);
        this->progress.targetCurrencyType = *currency;
        // The balance at this moment is the starting point, so what the player already holds is
        // not counted.
        this->progress.currentCurrency = EconomyManager::GetCurrencyAmount(*currency);
        return true;
    }
    // Both directions are heard whichever one counts, to keep the last balance current. A collect
    // task that saw 100, then a spend down to 60, then a gain to 70 counts 10; without the
    // decrease event it would compare 70 with 100 and miss the gain.
    void SubscribeEvents() override {
        this->Listen(EventManager::Economy::OnCurrencyIncreased,
                     [this](CurrencyType type) { OnCurrencyChanged(type, false); });
        this->Listen(EventManager::Economy::OnCurrencyDecreased,
                     [this](CurrencyType type) { OnCurrencyChanged(type, true); });
    }

private:
    void OnCurrencyChanged(CurrencyType type, bool decreased) {
        ProgressType& wallet = this->progress;
        if (wallet.DidCompleted()) return;
        const double now = EconomyManager::GetCurrencyAmount(wallet.targetCurrencyType);
        // Positive in the counted direction: a spend from 100 to 70 is a step of 30 for a spending
        // task and -30 for a collecting one.
        const double step = spending ? wallet.currentCurrency - now : now - wallet.currentCurrency;
        wallet.currentCurrency = now;
        // A wallet set outright (a deposit) may move the wrong way under the counted event: that is no step.
        if (type == wallet.targetCurrencyType && decreased == spending && step > 0) this->UpdateProgress(step);
    }

    bool spending;
};

}  // namespace

// The kind decides both the text and the event in BotTask, so ReadRequirement must set it before
// SubscribeEvents runs.
class BotTaskProgress : public TaskProgressBase {
public:
    BotTaskType botTaskType = BotTaskType::Hunter;
};

class BotTask : public TaskOf<BotTaskProgress> {
public:
    std::string Description() const override {
        // Indexed by the kind's number, so the texts must stay in the order of the enum's values.
        // A value past the end makes at() throw.
        constexpr std::array<std::string_view, 3> forms = {"HUNTERS COLLECT {} FISH", "GATHERER CARRY {} CAPACITY",
                                                           "MAKE {} HUNTER OR GATHERER UPGRADES"};
        return fmt::format(fmt::runtime(forms.at(std::size_t(progress.botTaskType))),
                           Plain(progress.RequirementAmount()));
    }

protected:
    bool ReadRequirement(const std::string& requirement) override {
        const auto read = AmountAndKind<BotTaskType>(requirement, &Parse::TryParseBotTaskType);
        // Amount and kind are written together after both were read, so a rejected text leaves the
        // earlier values in place.
        if (!read) return false;
        progress.SetRequirementAmount(read->first);
        progress.botTaskType = read->second;
        return true;
    }
    void SubscribeEvents() override {
        switch (progress.botTaskType) {
            case BotTaskType::Hunter:
                Listen(EventManager::Bot::OnBotExecuteEnemy, [this] { UpdateProgress(1); });
                break;
            case BotTaskType::Gatherer:
                // Adds the capacity the event reports, not one per sale: a sale of 12.5 moves
                // progress by 12.5.
                Listen(EventManager::Economy::OnBotSell, [this](float capacity) { UpdateProgress(capacity); });
                break;
            case BotTaskType::Upgrade:
                Listen(EventManager::BotShop::OnBotShopUpdated, [this] { UpdateProgress(1); });
                break;
        }
    }
};

class CollectCurrencyProgress : public TaskProgressBase {
public:
    CurrencyType targetCurrencyType{};
    // The balance at the last look. WalletTask reaches this field and the currency by name, so any
    // progress type given to it needs both.
    double currentCurrency = 0;
};

class SpendCurrencyProgress : public TaskProgressBase {
public:
    CurrencyType targetCurrencyType{};
    double currentCurrency = 0;
};

class CollectCurrencyTask : public WalletTask<CollectCurrencyProgress> {
public:
    CollectCurrencyTask() : WalletTask(false) {}
};

class SpendCurrencyTask : public WalletTask<SpendCurrencyProgress> {
public:
    SpendCurrencyTask() : WalletTask(true) {}
};

class GainExperienceProgress : public TaskProgressBase {
public:
    // The experience at the last look, within the current level and not over the whole game. It is
    // used by the Gain kind alone.
    double currentXP = 0;
    GainXPTaskType gainXPTaskType = GainXPTaskType::Gain;
};

// Counts either experience points or levels gained. Points come as the difference between two
// readings, levels as one step per event.
class GainExperienceTask : public TaskOf<GainExperienceProgress> {
public:
    std::string Description() const override {
        if (progress.gainXPTaskType == GainXPTaskType::Gain)
            return fmt::format("GAIN {} XP", Big(progress.RequirementAmount()));
        return fmt::format("INCREASE YOUR LEVEL {} TIME", Plain(progress.RequirementAmount()));
    }

protected:
    bool ReadRequirement(const std::string& requirement) override {
        const auto read = AmountAndKind<GainXPTaskType>(requirement, &Parse::TryParseGainExpTaskType);
        if (!read) return false;
        progress.SetRequirementAmount(read->first);
        progress.gainXPTaskType = read->second;
        // Experience held before the task was read is the baseline and does not count.
        progress.currentXP = ExperienceManager::GetCurrentAndMaxExp().first;
        return true;
    }
    void SubscribeEvents() override {
        // The Level kind needs no baseline, so it returns before the two listeners that keep one.
        if (progress.gainXPTaskType == GainXPTaskType::Level) {
            Listen(EventManager::Player::OnLevelIncreased, [this] { UpdateProgress(1); });
            return;
        }
        Listen(EventManager::Player::OnGainExperience, [this] { OnGainExperience(); });
        // The new level's experience starts again at nothing.
        Listen(EventManager::Player::OnLevelIncreased, [this] { progress.currentXP = 0; });
    }

private:
    void OnGainExperience() {
        if (progress.DidCompleted()) return;
        const double now = ExperienceManager::GetCurrentAndMaxExp().first;
        // Going from 80 to 95 adds 15. After a level-up has set the baseline to 0, a reading of 20
        // adds 20; against the old 95 it would have been negative and dropped.
        const double step = now - progress.currentXP;
        progress.currentXP = now;
        if (step > 0) UpdateProgress(step);
    }
};

class FarmProgress : public TaskProgressBase {
public:
    FarmTaskType farmTaskType = FarmTaskType::Upgrade;
    // Filled and compared for the Collect kind alone; an Upgrade task leaves it as it was.
    CurrencyType targetCurrencyType{};
};

// Counts farm upgrades one by one, or the amounts of one currency collected from farms.
class FarmTask : public TaskOf<FarmProgress> {
public:
    std::string Description() const override {
        if (progress.farmTaskType == FarmTaskType::Upgrade)
            return fmt::format("UPGRADE ANY FARM {} TIMES", Plain(progress.RequirementAmount()));
        return fmt::format("COLLECT {}<sprite name={}>FROM THE FARMS", Big(progress.RequirementAmount()),
                           EnumName(progress.targetCurrencyType));
    }

protected:
    bool ReadRequirement(const std::string& requirement) override {
        std::vector<std::string> parts;
        const auto read = AmountAndKind<FarmTaskType>(requirement, &Parse::TryParseFarmTaskType, &parts);
        if (!read) return false;
        // Collect needs a currency as its third part, amount-Collect-currency, and is refused
        // without one. The check comes before the amount and kind are stored, so a refusal changes
        // nothing in progress.
        if (read->second == FarmTaskType::Collect) {
            const std::optional<CurrencyType> type = Parse::TryParseCurrencyType(parts, 2);
            if (!type) return false;
            progress.targetCurrencyType = *type;
        }
        progress.SetRequirementAmount(read->first);
        progress.farmTaskType = read->second;
        return true;
    }
    void SubscribeEvents() override {
        if (progress.farmTaskType == FarmTaskType::Upgrade) {
            Listen(EventManager::Farm::OnFarmUpgrade, [this] { UpdateProgress(1); });
            return;
        }
        // The event brings its own amount, so no last balance is kept as in WalletTask. Other
        // currencies are passed over.
        Listen(EventManager::Farm::OnFarmCollect, [this](CurrencyType type, double amount) {
            if (type == progress.targetCurrencyType) UpdateProgress(amount);
        });
    }
};

class UpgradeTaskProgress : public TaskProgressBase {
public:
    UpgradeTaskType upgradeTaskType = UpgradeTaskType::Upgrade;
};

class UpgradeTask : public TaskOf<UpgradeTaskProgress> {
public:
    std::string Description() const override {
        // The position must match the number of the kind: the fourth text, for example, belongs to
        // the value 3. A new kind needs its text added here and a case in SubscribeEvents.
        constexpr std::array<std::string_view, 6> forms = {
            "{} UPGRADES FROM UPGRADE PANEL", "{} UPGRADES FROM BLACK MARKET",   "{} UPGRADES FROM GREEN MARKET",
            "{} UPGRADES FROM DEEP MARKET",   "{} UPGRADES FROM DEEP CONVERTER", "{} UPGRADES FROM SHOP"};
        return fmt::format(fmt::runtime(forms.at(std::size_t(progress.upgradeTaskType))),
                           Plain(progress.RequirementAmount()));
    }

protected:
    bool ReadRequirement(const std::string& requirement) override {
        const auto read = AmountAndKind<UpgradeTaskType>(requirement, &Parse::TryParseUpgradeTaskType);
        if (!read) return false;
        progress.SetRequirementAmount(read->first);
        progress.upgradeTaskType = read->second;
        return true;
    }
    void SubscribeEvents() override {
        switch (progress.upgradeTaskType) {
            case UpgradeTaskType::Upgrade:
                Listen(EventManager::Upgrade::OnUpgradeIncreased, [this] { UpdateProgress(1); });
                break;
            // The three markets share one purchase event, so Counts has to tell by the upgrade's
            // number which market it came from.
            case UpgradeTaskType::BlackMarket:
            case UpgradeTaskType::GreenMarket:
            case UpgradeTaskType::IceMarket:
                Listen(BMarketBusSystem::OnBlackMarketUpgradePurchased, [this](BlackMarketUpgradeType type) {
                    if (Counts(type)) UpdateProgress(1);
                });
                break;
            case UpgradeTaskType::Converter:
                Listen(EventManager::Upgrade::OnConverterUpgradePurchased, [this] { UpdateProgress(1); });
                break;
            case UpgradeTaskType::IAPUpgrade:
                Listen(EventManager::IAPShop::OnIAPShopUpgradePurchased, [this] { UpdateProgress(1); });
                break;
        }
    }

private:
    // Splits the upgrade numbers by market: up to 10 is BlackMarket, 11 to 13 GreenMarket, 14 to
    // 18 IceMarket. Number 12 moves a GreenMarket task and neither of the others, and 19 moves
    // none. A new upgrade outside its market's range would not count until the range is widened.
    bool Counts(BlackMarketUpgradeType type) const {
        const int value = static_cast<int>(type);
        if (progress.upgradeTaskType == UpgradeTaskType::BlackMarket) return value <= 10;
        if (progress.upgradeTaskType == UpgradeTaskType::GreenMarket) return value >= 11 && value <= 13;
        return value >= 14 && value <= 18;
    }
};

class IAPProgress : public TaskProgressBase {
public:
    IAPTaskType iapTaskType = IAPTaskType::Purchase;
};

// Asks for a single purchase, so the requirement names the kind alone and the amount is set to 1.
class IAPTask : public TaskOf<IAPProgress> {
public:
    std::string Description() const override {
        return progress.iapTaskType == IAPTaskType::Subscribe ? "BUY SUBSCRIPTION" : fmt::format("MAKE {} PURCHASE", 1);
    }

protected:
    bool ReadRequirement(const std::string& requirement) override {
        const std::optional<IAPTaskType> read = Parse::TryParseIAPTaskType(requirement);
        if (!read) return false;
        progress.iapTaskType = *read;
        progress.SetRequirementAmount(1);
        return true;
    }
    void SubscribeEvents() override {
        Listen(EventManager::IAPShop::OnPurchase, [this](ProductType type, IAPNames) {
            // A Purchase task takes every product type, subscriptions included; a Subscribe task
            // takes a subscription alone.
            if (progress.iapTaskType == IAPTaskType::Purchase || type == ProductType::Subscription) UpdateProgress(1);
        });
    }
};

class OpenPanelProgress : public TaskProgressBase {
public:
    OpenPanelList openPanelList = OpenPanelList::None;
};

// Asks for one opening of a named panel. The requirement text is the panel's name without an
// amount.
class OpenPanelTask : public TaskOf<OpenPanelProgress> {
public:
    std::string Description() const override {
        // Indexed by the panel's number, so the order here must follow the enum.
        constexpr std::string_view names[] = {
            "", "SUBSCRIBE PANEL", "UPGRADE PANEL", "SETTINGS PANEL", "EVENT PANEL", "MAILBOX PANEL", "STAT PANEL"};
        return std::string(names[int(progress.openPanelList)]);
    }

protected:
    bool ReadRequirement(const std::string& requirement) override {
        const std::optional<OpenPanelList> read = Parse::TryParseOpenPanelTaskType(requirement);
        if (!read) return false;
        progress.openPanelList = *read;
        // Progress is already filled when the level checks below refuse the panel, so a false
        // result here does not mean that it is unchanged.
        progress.SetRequirementAmount(1);
        // A panel that the player cannot open yet asks for a stand-in.
        const int level = ExperienceManager::GetShowingLevel();
        // A player at level 5 with an opening level of 8 gets false; at level 8 the panel is
        // accepted.
        if (*read == OpenPanelList::SubscribePanel) return level >= RemoteManager::GetSubscriptionOpenLevel();
        if (*read == OpenPanelList::EventPanel || *read == OpenPanelList::MailBoxPanel)
            return level >= RemoteManager::GetRuntimeEventOpenLevel();
        return true;
    }
    void SubscribeEvents() override {
        // One handler serves all panels; each case copies it into the listener for its own event.
        // None listens to nothing and so never advances.
        auto count = [this] { UpdateProgress(1); };
        switch (progress.openPanelList) {
            case OpenPanelList::SubscribePanel: Listen(EventManager::HUD::OnSubscribeViewOpened, count); break;
            case OpenPanelList::UpgradePanel: Listen(EventManager::HUD::OnUpgradeViewOpened, count); break;
            case OpenPanelList::SettingsPanel: Listen(EventManager::HUD::OnSettingsViewOpened, count); break;
            case OpenPanelList::EventPanel: Listen(EventManager::HUD::OnEventViewOpened, count); break;
            case OpenPanelList::MailBoxPanel: Listen(EventManager::HUD::OnMailBoxOpened, count); break;
            case OpenPanelList::StatPanel: Listen(EventManager::HUD::OnStatInfoOpened, count); break;
            case OpenPanelList::None: break;
        }
    }
};

// Empty, because a plain count needs nothing beyond the amounts in the base.
class DailyEntryProgress : public TaskProgressBase {};

class DailyEntryTask : public CountTask<EventManager::PlaytimeControl::OnControlPlaytimeDayStreak, DailyEntryProgress> {
public:
    DailyEntryTask() : CountTask("{} DAYS") {}

protected:
    // Keeps the base's one step per streak day and adds the reset. With 4 days counted the reset
    // passes 1 - 4 = -3, which takes the count down to 1 and not to 0.
    void SubscribeEvents() override {
        CountTask::SubscribeEvents();
        // A broken streak starts the count again at this day.
        Listen(EventManager::PlaytimeControl::OnResetPlaytimeDayStreak,
               [this] { UpdateProgress(1 - progress.CurrentAmount()); });
    }
};

class QuestCompleteProgress : public TaskProgressBase {};

// Advances on two sources, removed quests and completed tasks, each worth one.
class QuestCompleteTask : public CountTask<EventManager::Quest::OnQuestRemoved, QuestCompleteProgress> {
public:
    QuestCompleteTask() : CountTask("{} TASK OR QUEST") {}

protected:
    void SubscribeEvents() override {
        CountTask::SubscribeEvents();
        Listen(EventManager::Task::OnTaskCompleted, [this](TaskBase& task) {
            // Compares addresses, so this task's own completion is not counted as one of the tasks
            // it asks for.
            if (&task != this) UpdateProgress(1);
        });
    }
};

class RuntimeEventProgress : public TaskProgressBase {};

class RuntimeEventTask : public CountTask<EventManager::Economy::OnCurrencyIncreased, RuntimeEventProgress> {
public:
    RuntimeEventTask() : CountTask("{} EVENT FISH") {}

protected:
    // Replaces the base's subscription and does not call it, since the base would add one for
    // every currency increase. Only currencies whose name starts with "e_" count, one per event
    // whatever the amount.
    void SubscribeEvents() override {
        Listen(EventManager::Economy::OnCurrencyIncreased, [this](CurrencyType type) {
            if (EnumName(type).starts_with("e_")) UpdateProgress(1);
        });
    }
};

class WatchRewardProgress : public TaskProgressBase {};

// The base does all the work here: one step for each time the reward event is raised.
class WatchRewardTask : public CountTask<EventManager::IAPShop::OnRewardCollect, WatchRewardProgress> {
public:
    WatchRewardTask() : CountTask("{} REWARD VIDEOS") {}
};

class ExchangerTaskProgress : public TaskProgressBase {};

/// Trades made at the exchanger.
class ExchangerTask : public CountTask<EventManager::Exchanger::OnExchangerUpdate, ExchangerTaskProgress> {
public:
    ExchangerTask() : CountTask("{} TIMES") {}
};

class FreeCurrencyProgress : public TaskProgressBase {};

/// The shop's free items taken.
class FreeCurrencyTask : public CountTask<EventManager::IAPShop::OnIAPShopFreeCurrencyCollected, FreeCurrencyProgress> {
public:
    FreeCurrencyTask() : CountTask("{} TIMES") {}
};

class BossHuntProgress : public TaskProgressBase {};

/// Hunted bosses brought down.
class BossHuntTask : public CountTask<EventManager::BossHunt::OnBossDead, BossHuntProgress> {
public:
    BossHuntTask() : CountTask("{} TIMES") {}
};

namespace {

// Gives a function that makes a fresh task on each call, so tasks made under the same name share
// no progress. The type needs a constructor without arguments.
template <class T>
TaskExtensions::Factory Maker() {
    return [] { return std::make_shared<T>(); };
}

}  // namespace

// Built on the first call and then shared. The keys are matched exactly, letter case included, so
// they must agree with the task names in the remote data; a new task type can be made by name once
// it has an entry here.
const std::map<std::string, TaskExtensions::Factory, std::less<>>& TaskExtensions::TaskTypeMap() {
    static const std::map<std::string, Factory, std::less<>> map = {
        {"CatchFish", Maker<CatchFishTask>()},
        {"GainExp", Maker<GainExperienceTask>()},
        {"OpenPanel", Maker<OpenPanelTask>()},
        {"QuestComplete", Maker<QuestCompleteTask>()},
        {"Farm", Maker<FarmTask>()},
        {"IAP", Maker<IAPTask>()},
        {"CollectCurrency", Maker<CollectCurrencyTask>()},
        {"SpendCurrency", Maker<SpendCurrencyTask>()},
        {"DailyEntry", Maker<DailyEntryTask>()},
        {"RuntimeEvent", Maker<RuntimeEventTask>()},
        {"WatchReward", Maker<WatchRewardTask>()},
        {"Playtime", Maker<PlaytimeTask>()},
        {"Upgrade", Maker<UpgradeTask>()},
        {"Exchanger", Maker<ExchangerTask>()},
        {"FreeCurrency", Maker<FreeCurrencyTask>()},
        {"BossHunt", Maker<BossHuntTask>()},
        {"Bot", Maker<BotTask>()},
    };
    return map;
}

// An unknown name gives null, not an error, so the caller has to check before use.
std::shared_ptr<TaskBase> TaskExtensions::CreateTask(const std::string& name) {
    const auto& map = TaskTypeMap();
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second();
}

bool TaskExtensions::IsRegistered(const std::string& name) {
    return TaskTypeMap().contains(name);
}

// The required level itself is enough: level 10 passes a task that asks for 10.
bool TaskExtensions::CanCreateTask(const TaskRemote& remote) {
    return ExperienceManager::GetShowingLevel() >= remote.level;
}

// Gives whether today's moment lies in the task's period, and the time left until its end. Both
// ends belong to the period; outside it the span is empty.
std::pair<bool, TimeSpan> TaskExtensions::CanActivateTask(const TaskRemote& remote) {
    const DateTime start = ConditionHelper::GetDateTime(remote.startDay);
    const DateTime end = ConditionHelper::GetDateTime(remote.endDay);
    // Read once, so the check and the time left use the same moment and the span cannot be
    // negative.
    const DateTime now = DateTime::Now();
    if (now < start || now > end) return {false, TimeSpan()};
    return {true, end - now};
}

// Entries for other days are passed over, and two entries for today both add their tasks under the
// same key. If no entry matches, the key is not created.
void TaskExtensions::ProcessDailyTasks(TaskDictionary& dictionary, const std::vector<DailyTask>& dailyTasks,
                                       const std::string& key) {
    for (const DailyTask& day : dailyTasks)
        if (static_cast<int>(day.day) == DateTime::Now().DayOfWeek()) ProcessWeeklyTasks(dictionary, day.tasks, key);
}

void TaskExtensions::ProcessWeeklyTasks(TaskDictionary& dictionary, const std::vector<TaskDetails>& weeklyTasks,
                                        const std::string& key) {
    // Creates the list if the key is new, even when no task ends up in it. Existing tasks stay and
    // new ones go after them, so a second call with the same details adds them again.
    TaskList& tasks = dictionary[key];
    for (const TaskDetails& details : weeklyTasks) {
        std::shared_ptr<TaskBase> task = CreateTask(details.task);
        // A name that the map does not know is skipped, and the rest of the list is still
        // processed.
        if (!task) continue;
        task->SetTask(details);
        // One that neither its own texts nor any stand-in could make leaves the list.
        if (task->IsUsable()) tasks.push_back(std::move(task));
    }
}

// The Standard kind shows the enemy's sprite by its enum name, so a sprite of that name has to
// exist for the text to show it.
std::string CatchFishTask::Description() const {
    const double amount = progress.RequirementAmount();
    switch (progress.catchFishTaskType) {
        case CatchFishTaskType::Standard:
            return fmt::format("{}<sprite name={}>", Plain(amount), EnumName(progress.targetEnemyType));
        case CatchFishTaskType::Fly: return fmt::format("{} FLYING FISH", Plain(amount));
        case CatchFishTaskType::Random: return fmt::format("{} DIFFERENT FISH", Plain(amount));
    }
    return "";
}

bool CatchFishTask::ReadRequirement(const std::string& requirement) {
    std::vector<std::string> parts;
    const auto read = AmountAndKind<CatchFishTaskType>(requirement, &Parse::TryParseCatchFishTaskType, &parts);
    if (!read) return false;
    progress.SetRequirementAmount(read->first);
    progress.catchFishTaskType = read->second;
    // Cleared first, so a text without a valid enemy does not leave the target of an earlier one.
    progress.targetEnemyType = EnemyType{};
    // The third part is read for a standard task alone. "5-Fly" is complete with two parts, while
    // "5-Standard" fails for want of an enemy.
    return !progress.IsStandard() || TrySetTargetEnemy(parts);
}

// Refuses a missing or unknown enemy, and also one that the player's level does not yet allow, so
// that the task does not ask for a fish out of reach. The target changes only on success.
bool CatchFishTask::TrySetTargetEnemy(const std::vector<std::string>& parts) {
    if (parts.size() < 3) return false;
    const std::optional<EnemyType> enemy = ParseEnum<EnemyType>(parts[2]);
    if (!enemy || !EnemyExtensions::IsLevelSufficientForEnemy(*enemy)) return false;
    progress.targetEnemyType = *enemy;
    return true;
}

void CatchFishTask::LoadData() {
    TaskBase::LoadData();
    // A task new today has no saved list: it starts with no kind counted, and its record with an empty list.
    if (!Data.killedEnemies) Data.killedEnemies.emplace();
    // Taken after the base has loaded and the list has been made, as reading an empty optional is
    // undefined. Without the list, a Random task would count kinds again that were already caught.
    progress.killedEnemies = *Data.killedEnemies;
}

// Adds the list of counted kinds to the base's record. It is the counterpart of LoadData, so both
// must handle the same field.
RTaskData CatchFishTask::GetRTaskData() {
    RTaskData data = TaskBase::GetRTaskData();
    data.killedEnemies = progress.killedEnemies;
    return data;
}

// One listener serves the three kinds; OnEnemyDead tells them apart.
void CatchFishTask::SubscribeEvents() {
    Listen(EventManager::Enemy::OnEnemyDead, [this](EnemyType type, bool flying) { OnEnemyDead(type, flying); });
}

void CatchFishTask::OnEnemyDead(EnemyType type, bool flying) {
    // Also keeps the list of kinds from growing once the task is full.
    if (progress.DidCompleted()) return;
    switch (progress.catchFishTaskType) {
        case CatchFishTaskType::Random:
            // Kinds, not fish: one already counted counts no more.
            if (std::ranges::find(progress.killedEnemies, type) != progress.killedEnemies.end()) return;
            // Catching kinds A, A and B gives a count of 2. The kind is listed before the count
            // goes up, so a record taken during UpdateProgress already holds both.
            progress.killedEnemies.push_back(type);
            UpdateProgress(1);
            break;
        case CatchFishTaskType::Fly:
            if (flying) UpdateProgress(1);
            break;
        case CatchFishTaskType::Standard:
            if (type == progress.targetEnemyType) UpdateProgress(1);
            break;
    }
}

// The requirement is held in seconds and shown in minutes: 600 reads as "10 MINUTES".
std::string PlaytimeTask::Description() const {
    return fmt::format("{} MINUTES", Plain(progress.RequirementAmount() / 60));
}

// The kind must parse for the text to be accepted, although the countdown and the description use
// the amount alone.
bool PlaytimeTask::ReadRequirement(const std::string& requirement) {
    const auto read = AmountAndKind<PlaytimeTaskType>(requirement, &Parse::TryParsePlaytimeTaskType);
    if (!read) return false;
    progress.SetRequirementAmount(read->first);
    progress.playtimeTaskType = read->second;
    return true;
}

// Progress comes from a timer here and not from a game event. The countdown covers what is left:
// with 600 required and 240 done it is started with 360.
void PlaytimeTask::SubscribeEvents() {
    // A new source for each start, because one that UnsubscribeEvents has cancelled would hand out
    // a token that is already cancelled.
    countdownCts = CancellationSource();
    Countdown(progress.RequirementAmount() - progress.CurrentAmount(), countdownCts.Token()).Forget();
}

// The countdown is not a listener, so the base's cleanup alone would leave it running; the token
// has to be cancelled here as well.
void PlaytimeTask::UnsubscribeEvents() {
    countdownCts.Cancel();
    TaskBase::UnsubscribeEvents();
}

// The total is passed by value, so progress made while it runs does not move its end. A total of
// zero or less skips the loop, and a fraction is rounded up to a whole wait: 2.5 gives three.
Task<> PlaytimeTask::Countdown(double totalSeconds, CancellationToken token) {
    // Each start counts its first second at once.
    OnPlaytimeUpdate();
    for (double timer = 0; timer < totalSeconds; timer += 1) {
        // Waits on the scaled clock, so the counting follows the game's time scale and not real
        // time.
        co_await Delay(1, Clock::Scaled, token);
        OnPlaytimeUpdate();
    }
}

}  // namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem
