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
#include "game/progression/tasks/task_parse.h"

namespace zarv {
namespace {

using Parse = TaskParseExtensions;

std::string Plain(double amount) {
    return FormatNumber(amount);
}
std::string Big(double amount) {
    return ToCurrencyFormat(amount, 2, 1000);
}

/// Amount-kind, where the kind is one of E's members.
template <NamedEnum E>
std::optional<std::pair<double, E>> AmountAndKind(const std::string& requirement,
                                                  std::vector<std::string>* parts = nullptr) {
    std::vector<std::string> split = Parse::Split(requirement);
    const std::optional<double> amount = Parse::TryParseRequirementAmount(split);
    const std::optional<E> kind = Parse::TryParseKind<E>(split);
    if (parts) *parts = split;
    if (!amount || !kind) return std::nullopt;
    return std::pair(*amount, *kind);
}

/// A task that asks for an amount and one of E's members, each member described by its own form.
template <NamedEnum E, std::size_t Forms>
class KindTask : public TaskOf<> {
public:
    explicit KindTask(const std::array<std::string_view, Forms>& forms) : forms(forms) {}
    std::string Description() const override {
        return fmt::format(fmt::runtime(forms.at(std::size_t(kind))), Plain(progress.RequirementAmount()));
    }

protected:
    bool ReadRequirement(const std::string& requirement) override {
        const auto read = AmountAndKind<E>(requirement);
        if (!read) return false;
        progress.SetRequirementAmount(read->first);
        kind = read->second;
        return true;
    }

    E kind{};

private:
    std::array<std::string_view, Forms> forms;
};

/// A task that asks for a count alone and adds one for each time its event is raised.
template <auto& TheEvent>
class CountTask : public TaskOf<> {
public:
    explicit CountTask(std::string form) : form(std::move(form)) {}
    std::string Description() const override {
        return fmt::format(fmt::runtime(form), Plain(progress.RequirementAmount()));
    }

protected:
    bool ReadRequirement(const std::string& requirement) override {
        const std::optional<double> amount = Parse::TryParseRequirementAmount({requirement});
        if (!amount) return false;
        progress.SetRequirementAmount(*amount);
        return true;
    }
    void SubscribeEvents() override {
        Listen(TheEvent, [this] { UpdateProgress(1); });
    }

private:
    std::string form;
};

class BotTask : public KindTask<BotTaskType, 3> {
public:
    BotTask()
        : KindTask({"HUNTERS COLLECT {} FISH", "GATHERER CARRY {} CAPACITY", "MAKE {} HUNTER OR GATHERER UPGRADES"}) {}

protected:
    void SubscribeEvents() override {
        switch (kind) {
            case BotTaskType::Hunter:
                Listen(EventManager::Bot::OnBotExecuteEnemy, [this] { UpdateProgress(1); });
                break;
            case BotTaskType::Gatherer:
                Listen(EventManager::Economy::OnBotSell, [this](float capacity) { UpdateProgress(capacity); });
                break;
            case BotTaskType::Upgrade:
                Listen(EventManager::BotShop::OnBotShopUpdated, [this] { UpdateProgress(1); });
                break;
        }
    }
};

/// Counts what the wallet gains of one currency, or what it loses: the difference from the last look, so that
/// movement the other way never lowers progress.
class WalletTask : public TaskOf<> {
public:
    explicit WalletTask(bool spending) : spending(spending) {}
    std::string Description() const override {
        return fmt::format("{} {}<sprite name={}>", spending ? "SPEND" : "COLLECT", Big(progress.RequirementAmount()),
                           EnumName(targetCurrencyType));
    }

protected:
    bool ReadRequirement(const std::string& requirement) override {
        const std::vector<std::string> parts = Parse::Split(requirement);
        const std::optional<double> amount = Parse::TryParseRequirementAmount(parts);
        const std::optional<CurrencyType> currency = Parse::TryParseCurrencyType(parts, 1);
        if (!amount || !currency) return false;
        progress.SetRequirementAmount(*amount);
        targetCurrencyType = *currency;
        currentCurrency = EconomyManager::GetCurrencyAmount(targetCurrencyType);
        return true;
    }
    void SubscribeEvents() override {
        Listen(EventManager::Economy::OnCurrencyIncreased, [this](CurrencyType type) { OnWallet(type, false); });
        Listen(EventManager::Economy::OnCurrencyDecreased, [this](CurrencyType type) { OnWallet(type, true); });
    }

private:
    void OnWallet(CurrencyType type, bool decreased) {
        if (progress.DidCompleted()) return;
        const double now = EconomyManager::GetCurrencyAmount(targetCurrencyType);
        const double step = spending ? currentCurrency - now : now - currentCurrency;
        currentCurrency = now;
        // A wallet set outright (a deposit) may move the wrong way under the counted event: that is no step.
        if (type == targetCurrencyType && decreased == spending && step > 0) UpdateProgress(step);
    }

    bool spending;
    CurrencyType targetCurrencyType{};
    double currentCurrency = 0;
};

class GainExperienceTask : public TaskOf<> {
public:
    std::string Description() const override {
        if (kind == GainXPTaskType::Gain) return fmt::format("GAIN {} XP", Big(progress.RequirementAmount()));
        return fmt::format("INCREASE YOUR LEVEL {} TIME", Plain(progress.RequirementAmount()));
    }

protected:
    bool ReadRequirement(const std::string& requirement) override {
        const auto read = AmountAndKind<GainXPTaskType>(requirement);
        if (!read) return false;
        progress.SetRequirementAmount(read->first);
        kind = read->second;
        currentXP = ExperienceManager::GetCurrentAndMaxExp().first;
        return true;
    }
    void SubscribeEvents() override {
        if (kind == GainXPTaskType::Level) {
            Listen(EventManager::Player::OnLevelIncreased, [this] { UpdateProgress(1); });
            return;
        }
        Listen(EventManager::Player::OnGainExperience, [this] {
            if (progress.DidCompleted()) return;
            const double now = ExperienceManager::GetCurrentAndMaxExp().first;
            const double step = now - currentXP;
            currentXP = now;
            if (step > 0) UpdateProgress(step);
        });
        // The new level's experience starts again at nothing.
        Listen(EventManager::Player::OnLevelIncreased, [this] { currentXP = 0; });
    }

private:
    GainXPTaskType kind = GainXPTaskType::Gain;
    double currentXP = 0;
};

class FarmTask : public TaskOf<> {
public:
    std::string Description() const override {
        if (kind == FarmTaskType::Upgrade)
            return fmt::format("UPGRADE ANY FARM {} TIMES", Plain(progress.RequirementAmount()));
        return fmt::format("COLLECT {}<sprite name={}>FROM THE FARMS", Big(progress.RequirementAmount()),
                           EnumName(currency));
    }

protected:
    bool ReadRequirement(const std::string& requirement) override {
        std::vector<std::string> parts;
        const auto read = AmountAndKind<FarmTaskType>(requirement, &parts);
        if (!read) return false;
        if (read->second == FarmTaskType::Collect) {
            const std::optional<CurrencyType> type = Parse::TryParseCurrencyType(parts, 2);
            if (!type) return false;
            currency = *type;
        }
        progress.SetRequirementAmount(read->first);
        kind = read->second;
        return true;
    }
    void SubscribeEvents() override {
        if (kind == FarmTaskType::Upgrade) {
            Listen(EventManager::Farm::OnFarmUpgrade, [this] { UpdateProgress(1); });
            return;
        }
        Listen(EventManager::Farm::OnFarmCollect, [this](CurrencyType type, double amount) {
            if (type == currency) UpdateProgress(amount);
        });
    }

private:
    FarmTaskType kind = FarmTaskType::Upgrade;
    CurrencyType currency{};
};

class UpgradeTask : public KindTask<UpgradeTaskType, 6> {
public:
    UpgradeTask()
        : KindTask({"{} UPGRADES FROM UPGRADE PANEL", "{} UPGRADES FROM BLACK MARKET", "{} UPGRADES FROM GREEN MARKET",
                    "{} UPGRADES FROM DEEP MARKET", "{} UPGRADES FROM DEEP CONVERTER", "{} UPGRADES FROM SHOP"}) {}

protected:
    void SubscribeEvents() override {
        switch (kind) {
            case UpgradeTaskType::Upgrade:
                Listen(EventManager::Upgrade::OnUpgradeIncreased, [this] { UpdateProgress(1); });
                break;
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
    bool Counts(BlackMarketUpgradeType type) const {
        const int value = static_cast<int>(type);
        if (kind == UpgradeTaskType::BlackMarket) return value <= 10;
        if (kind == UpgradeTaskType::GreenMarket) return value >= 11 && value <= 13;
        return value >= 14 && value <= 18;
    }
};

class IAPTask : public TaskOf<> {
public:
    std::string Description() const override {
        return kind == IAPTaskType::Subscribe ? "BUY SUBSCRIPTION" : fmt::format("MAKE {} PURCHASE", 1);
    }

protected:
    bool ReadRequirement(const std::string& requirement) override {
        const std::optional<IAPTaskType> read = Parse::TryParseMember<IAPTaskType>(requirement);
        if (!read) return false;
        kind = *read;
        progress.SetRequirementAmount(1);
        return true;
    }
    void SubscribeEvents() override {
        Listen(EventManager::IAPShop::OnPurchase, [this](ProductType type, IAPNames) {
            if (kind == IAPTaskType::Purchase || type == ProductType::Subscription) UpdateProgress(1);
        });
    }

private:
    IAPTaskType kind = IAPTaskType::Purchase;
};

class OpenPanelTask : public TaskOf<> {
public:
    std::string Description() const override {
        constexpr std::string_view names[] = {
            "", "SUBSCRIBE PANEL", "UPGRADE PANEL", "SETTINGS PANEL", "EVENT PANEL", "MAILBOX PANEL", "STAT PANEL"};
        return std::string(names[int(panel)]);
    }

protected:
    bool ReadRequirement(const std::string& requirement) override {
        const std::optional<OpenPanelList> read = Parse::TryParseMember<OpenPanelList>(requirement);
        if (!read) return false;
        panel = *read;
        progress.SetRequirementAmount(1);
        // A panel that the player cannot open yet asks for a stand-in.
        const int level = ExperienceManager::GetShowingLevel();
        if (panel == OpenPanelList::SubscribePanel) return level >= RemoteManager::GetSubscriptionOpenLevel();
        if (panel == OpenPanelList::EventPanel || panel == OpenPanelList::MailBoxPanel)
            return level >= RemoteManager::GetRuntimeEventOpenLevel();
        return true;
    }
    void SubscribeEvents() override {
        auto count = [this] { UpdateProgress(1); };
        switch (panel) {
            case OpenPanelList::SubscribePanel: Listen(EventManager::HUD::OnSubscribeViewOpened, count); break;
            case OpenPanelList::UpgradePanel: Listen(EventManager::HUD::OnUpgradeViewOpened, count); break;
            case OpenPanelList::SettingsPanel: Listen(EventManager::HUD::OnSettingsViewOpened, count); break;
            case OpenPanelList::EventPanel: Listen(EventManager::HUD::OnEventViewOpened, count); break;
            case OpenPanelList::MailBoxPanel: Listen(EventManager::HUD::OnMailBoxOpened, count); break;
            case OpenPanelList::StatPanel: Listen(EventManager::HUD::OnStatInfoOpened, count); break;
            case OpenPanelList::None: break;
        }
    }

private:
    OpenPanelList panel = OpenPanelList::None;
};

class DailyEntryTask : public CountTask<EventManager::PlaytimeControl::OnControlPlaytimeDayStreak> {
public:
    DailyEntryTask() : CountTask("{} DAYS") {}

protected:
    void SubscribeEvents() override {
        CountTask::SubscribeEvents();
        // A broken streak starts the count again at this day.
        Listen(EventManager::PlaytimeControl::OnResetPlaytimeDayStreak,
               [this] { UpdateProgress(1 - progress.CurrentAmount()); });
    }
};

class QuestCompleteTask : public CountTask<EventManager::Quest::OnQuestRemoved> {
public:
    QuestCompleteTask() : CountTask("{} TASK OR QUEST") {}

protected:
    void SubscribeEvents() override {
        CountTask::SubscribeEvents();
        Listen(EventManager::Task::OnTaskCompleted, [this](TaskBase& task) {
            if (&task != this) UpdateProgress(1);
        });
    }
};

class RuntimeEventTask : public CountTask<EventManager::Economy::OnCurrencyIncreased> {
public:
    RuntimeEventTask() : CountTask("{} EVENT FISH") {}

protected:
    void SubscribeEvents() override {
        Listen(EventManager::Economy::OnCurrencyIncreased, [this](CurrencyType type) {
            if (EnumName(type).starts_with("e_")) UpdateProgress(1);
        });
    }
};

class WatchRewardTask : public CountTask<EventManager::IAPShop::OnRewardCollect> {
public:
    WatchRewardTask() : CountTask("{} REWARD VIDEOS") {}
};

std::shared_ptr<TaskBase> Make(const std::string& name) {
    using Factory = std::function<std::shared_ptr<TaskBase>()>;
    static const std::map<std::string, Factory, std::less<>> map = {
        {"CatchFish", [] { return std::make_shared<CatchFishTask>(); }},
        {"GainExp", [] { return std::make_shared<GainExperienceTask>(); }},
        {"OpenPanel", [] { return std::make_shared<OpenPanelTask>(); }},
        {"QuestComplete", [] { return std::make_shared<QuestCompleteTask>(); }},
        {"Farm", [] { return std::make_shared<FarmTask>(); }},
        {"IAP", [] { return std::make_shared<IAPTask>(); }},
        {"CollectCurrency", [] { return std::make_shared<WalletTask>(false); }},
        {"SpendCurrency", [] { return std::make_shared<WalletTask>(true); }},
        {"DailyEntry", [] { return std::make_shared<DailyEntryTask>(); }},
        {"RuntimeEvent", [] { return std::make_shared<RuntimeEventTask>(); }},
        {"WatchReward", [] { return std::make_shared<WatchRewardTask>(); }},
        {"Playtime", [] { return std::make_shared<PlaytimeTask>(); }},
        {"Upgrade", [] { return std::make_shared<UpgradeTask>(); }},
        {"Exchanger",
         [] { return std::make_shared<CountTask<EventManager::Exchanger::OnExchangerUpdate>>("{} TIMES"); }},
        {"FreeCurrency",
         [] { return std::make_shared<CountTask<EventManager::IAPShop::OnIAPShopFreeCurrencyCollected>>("{} TIMES"); }},
        {"BossHunt", [] { return std::make_shared<CountTask<EventManager::BossHunt::OnBossDead>>("{} TIMES"); }},
        {"Bot", [] { return std::make_shared<BotTask>(); }},
    };
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second();
}

}  // namespace

std::shared_ptr<TaskBase> TaskExtensions::CreateTask(const std::string& name) {
    return Make(name);
}

bool TaskExtensions::IsRegistered(const std::string& name) {
    return Make(name) != nullptr;
}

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
    const auto read = AmountAndKind<CatchFishTaskType>(requirement, &parts);
    if (!read) return false;
    progress.SetRequirementAmount(read->first);
    progress.catchFishTaskType = read->second;
    progress.targetEnemyType = EnemyType{};
    if (read->second != CatchFishTaskType::Standard) return true;
    if (parts.size() < 3) return false;
    const std::optional<EnemyType> enemy = ParseEnum<EnemyType>(parts[2]);
    if (!enemy || !EnemyExtensions::IsLevelSufficientForEnemy(*enemy)) return false;
    progress.targetEnemyType = *enemy;
    return true;
}

void CatchFishTask::LoadData() {
    TaskBase::LoadData();
    progress.killedEnemies = Data.killedEnemies;
}

RTaskData CatchFishTask::GetRTaskData() {
    RTaskData data = TaskBase::GetRTaskData();
    data.killedEnemies = progress.killedEnemies;
    return data;
}

void CatchFishTask::SubscribeEvents() {
    Listen(EventManager::Enemy::OnEnemyDead, [this](EnemyType type, bool flying) {
        if (progress.DidCompleted()) return;
        switch (progress.catchFishTaskType) {
            case CatchFishTaskType::Random:
                if (std::ranges::find(progress.killedEnemies, type) != progress.killedEnemies.end()) return;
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
    });
}

std::string PlaytimeTask::Description() const {
    return fmt::format("{} MINUTES", Plain(progress.RequirementAmount() / 60));
}

bool PlaytimeTask::ReadRequirement(const std::string& requirement) {
    const auto read = AmountAndKind<PlaytimeTaskType>(requirement);
    if (!read) return false;
    progress.SetRequirementAmount(read->first);
    return true;
}

void PlaytimeTask::SubscribeEvents() {
    countdown = CancellationSource();
    Countdown(progress.RequirementAmount() - progress.CurrentAmount(), countdown.Token()).Forget();
}

void PlaytimeTask::UnsubscribeEvents() {
    countdown.Cancel();
    TaskBase::UnsubscribeEvents();
}

Task<> PlaytimeTask::Countdown(double totalSeconds, CancellationToken token) {
    UpdateProgress(1);
    for (double timer = 0; timer < totalSeconds; timer += 1) {
        co_await Delay(1, Clock::Scaled, token);
        UpdateProgress(1);
    }
}

}  // namespace zarv
