/*
 * Reads the hyphen-separated text of task definitions into amounts, currencies and rewards, and
 * turns rewards into display text, currency lists and payments. In a reward's text part 0 is the
 * amount, and the details of its kind start at part 2. Parsing gives back either a whole reward or
 * nothing. A TaskReward has a separate field for each kind, and rewardType tells which one counts,
 * so the code that shows or pays a reward switches on it first. A new kind therefore needs a case
 * in each of those switches.
 */
#include "game/progression/tasks/task_parse.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/scene/content.h"
#include "game/app/events/upgrade_events.h"
#include "game/economy/configs_container.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/stats/stat_collection.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"
#include "game/framework/r_json_parser.h"

namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem {
namespace {

// Green marks the full reward text of ConvertRewardToText, white the bare amounts of
// GetRewardAmount.
constexpr std::string_view kGreenTag = "#00FF00FF";
constexpr std::string_view kWhiteTag = "#FFFFFFFF";

// The sign goes in front of the number for all three types, the percent sign included. A value
// outside the enum gets no sign.
std::string UpgradePrefix(StatCalculationType type) {
    switch (type) {
        case StatCalculationType::Additive: return "+";
        case StatCalculationType::Ratio: return "%";
        case StatCalculationType::Multiply: return "x";
    }
    return "";
}

// A stat without an entry in the collection still shows under its enum name.
std::string StatTitle(StatName stat) {
    const StatInfos* info = ConfigsContainer::StatCollection().GetInfoByType(stat);
    return info ? info->title : EnumName(stat);
}

// The name has to match a sprite known to the text. Currencies pass their enum member's name, so
// renaming a member also changes the icon it asks for.
std::string SpriteTag(std::string_view name) {
    return fmt::format("<sprite name={}>", name);
}

std::string Big(double amount) {
    return ToCurrencyFormat(amount, 2, 1000);
}

}  // namespace

double TaskReward::Amount() const {
    switch (rewardType) {
        case TaskRewardType::Currency: return currencyReward.amount;
        case TaskRewardType::Experience: return experienceReward.amount;
        case TaskRewardType::Upgrade: return upgradeReward.amount;
        case TaskRewardType::None: break;
    }
    return 0;
}

// An unlisted type and unreadable JSON both give nothing, but only the second is logged. The first
// entry with the name decides: if its JSON fails, later entries are not tried. The text is parsed
// anew on each call, so the result is the caller's own.
std::optional<std::vector<TaskDetails>> TasksCollection::GetTasksList(const std::string& taskName) const {
    for (const TaskReferenceContainer& entry : tasksReferences) {
        if (entry.task.name != taskName) continue;
        try {
            return RJsonParser::DeserializeJson<TasksList>(entry.taskBackupJson.text).tasks;
        } catch (const JsonError& error) {
            Log::Warning("The stand-ins of {} do not read: {}", taskName, error.what());
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The pointer leads into this collection's own list, so it is good only while the collection lives
// and the list is unchanged.
const TaskUIConfig* TasksCollection::GetUIConfig(const std::string& taskName) const {
    for (const TaskReferenceContainer& entry : tasksReferences)
        if (entry.task.name == taskName) return &entry.taskUIConfig;
    return nullptr;
}

// As the hyphen separates the parts, an amount in such text can have neither a minus sign nor a
// negative exponent: "1e-3" comes apart as "1e" and "3".
std::vector<std::string> TaskParseExtensions::Split(std::string_view text) {
    return zarv::Split(text, '-');
}

// The character test keeps spaces, "inf", "nan" and hexadecimal away from ParseDouble. It does not
// judge the form: "1.2.3" passes it and is left to ParseDouble.
std::optional<double> TaskParseExtensions::TryParseAmount(std::string_view text) {
    // A point is the decimal mark wherever the game runs; a comma or a group separator makes no number.
    if (text.empty() || text.find_first_not_of("0123456789.+-eE") != std::string_view::npos) return std::nullopt;
    return ParseDouble(text);
}

std::optional<double> TaskParseExtensions::TryParseRequirementAmount(const std::vector<std::string>& parts) {
    if (parts.empty()) return std::nullopt;
    const std::optional<double> amount = TryParseAmount(parts[0]);
    // Written as "not above zero" so that a NaN would be turned away too, since every ordering
    // comparison with it is false.
    if (!amount || !(*amount > 0)) return std::nullopt;
    return amount;
}

std::optional<CurrencyType> TaskParseExtensions::TryParseCurrencyType(const std::vector<std::string>& parts,
                                                                      std::size_t index) {
    // A text with too few parts gives nothing instead of a read past the end.
    if (index >= parts.size()) return std::nullopt;
    return TryParseMember<CurrencyType>(parts[index]);
}

// Blank text means no reward. The amount follows the same rule as a task's requirement, so "0" is
// refused here as well, and a failure in any needed part drops the whole reward.
std::optional<TaskReward> TaskRewardExtensions::UpdateRewardTo(std::string_view text) {
    if (Trim(text).empty()) return std::nullopt;
    const std::vector<std::string> parts = TaskParseExtensions::Split(text);
    if (parts.size() < 2) return std::nullopt;
    const std::optional<double> amount = TaskParseExtensions::TryParseRequirementAmount(parts);
    const std::optional<TaskRewardType> kind = TaskParseExtensions::TryParseTaskRewardType(parts);
    if (!amount || !kind) return std::nullopt;
    TaskReward reward;
    reward.rewardType = *kind;
    switch (*kind) {
        case TaskRewardType::Currency: {
            const std::optional<CurrencyReward> currency = ParseCurrencyReward(parts, *amount);
            if (!currency) return std::nullopt;
            reward.currencyReward = *currency;
            return reward;
        }
        case TaskRewardType::Experience: reward.experienceReward = {*amount}; return reward;
        case TaskRewardType::Upgrade: {
            const std::optional<UpgradeReward> upgrade = ParseUpgradeReward(parts, *amount);
            if (!upgrade) return std::nullopt;
            reward.upgradeReward = *upgrade;
            return reward;
        }
        // None can be read as a kind but is no reward, so it ends as nothing, just like a failed
        // parse.
        case TaskRewardType::None: break;
    }
    return std::nullopt;
}

// Expects the currency in part 2 and reads nothing beyond it.
std::optional<CurrencyReward> TaskRewardExtensions::ParseCurrencyReward(const std::vector<std::string>& parts,
                                                                        double amount) {
    const std::optional<CurrencyType> currency = TaskParseExtensions::TryParseCurrencyType(parts, 2);
    if (!currency) return std::nullopt;
    return CurrencyReward{*currency, amount};
}

std::optional<UpgradeReward> TaskRewardExtensions::ParseUpgradeReward(const std::vector<std::string>& parts,
                                                                      double amount) {
    // The stat and the calculation are read from parts 2 and 3 by plain index, so this test has to
    // come first; three parts give nothing.
    if (parts.size() < 4) return std::nullopt;
    // A number that names no member would reach the stat system and its save.
    const auto stat = TaskParseExtensions::TryParseMember<StatName>(parts[2], LetterCase::Ignore);
    const auto calculation = TaskParseExtensions::TryParseMember<StatCalculationType>(parts[3], LetterCase::Ignore);
    if (!stat || !calculation) return std::nullopt;
    return UpgradeReward{*stat, *calculation, amount};
}

// None gives the visible text "(null)", whereas GetRewardAmount and GetRewardIcon give an empty
// string for it.
std::string TaskRewardExtensions::ConvertRewardToText(const TaskReward& reward) {
    switch (reward.rewardType) {
        case TaskRewardType::Currency: return ForCurrency(reward.currencyReward);
        case TaskRewardType::Experience: return ForExperience(reward.experienceReward);
        case TaskRewardType::Upgrade: return ForUpgrade(reward.upgradeReward);
        case TaskRewardType::None: break;
    }
    return "(null)";
}

std::string TaskRewardExtensions::ForCurrency(const CurrencyReward& reward) {
    return fmt::format("<color={}>+{}</color>{}", kGreenTag, Big(reward.amount),
                       SpriteTag(EnumName(reward.currencyType)));
}

std::string TaskRewardExtensions::ForExperience(const ExperienceReward& reward) {
    return fmt::format("<color={}>+{}</color>{}", kGreenTag, Big(reward.amount), SpriteTag("mq_experience"));
}

// Unlike the other two kinds it has no fixed plus sign: the calculation type supplies "+", "%" or
// "x", and the stat's title stands where they have an icon.
std::string TaskRewardExtensions::ForUpgrade(const UpgradeReward& reward) {
    return fmt::format("<color={}>{}{}</color> {}", kGreenTag, UpgradePrefix(reward.calculationType),
                       Big(reward.amount), StatTitle(reward.statName));
}

// Together with GetRewardIcon this splits what ConvertRewardToText joins, for a task row that has
// separate fields for icon and amount.
std::string TaskRewardExtensions::GetRewardAmount(const TaskReward& reward) {
    switch (reward.rewardType) {
        case TaskRewardType::Currency: return GetCurrencyAmount(reward.currencyReward);
        case TaskRewardType::Experience: return GetExperienceAmount(reward.experienceReward);
        case TaskRewardType::Upgrade: return GetUpgradeAmount(reward.upgradeReward);
        case TaskRewardType::None: break;
    }
    return "";
}

std::string TaskRewardExtensions::GetCurrencyAmount(const CurrencyReward& reward) {
    return fmt::format("<color={}>{}</color>", kWhiteTag, Big(reward.amount));
}

std::string TaskRewardExtensions::GetExperienceAmount(const ExperienceReward& reward) {
    return fmt::format("<color={}>{}</color>", kWhiteTag, Big(reward.amount));
}

std::string TaskRewardExtensions::GetUpgradeAmount(const UpgradeReward& reward) {
    return fmt::format("<color={}>{}{}</color>", kWhiteTag, UpgradePrefix(reward.calculationType), Big(reward.amount));
}

std::string TaskRewardExtensions::GetRewardIcon(const TaskReward& reward) {
    switch (reward.rewardType) {
        case TaskRewardType::Currency: return GetCurrencyIcon(reward.currencyReward);
        case TaskRewardType::Experience: return GetExperienceIcon(reward.experienceReward);
        case TaskRewardType::Upgrade: return GetUpgradeIcon(reward.upgradeReward);
        case TaskRewardType::None: break;
    }
    return "";
}

std::string TaskRewardExtensions::GetCurrencyIcon(const CurrencyReward& reward) {
    return SpriteTag(EnumName(reward.currencyType));
}

std::string TaskRewardExtensions::GetExperienceIcon(const ExperienceReward&) {
    return SpriteTag("mq_experience");
}

// An upgrade has no sprite here, so its title is used as plain text in the icon's place.
std::string TaskRewardExtensions::GetUpgradeIcon(const UpgradeReward& reward) {
    return StatTitle(reward.statName);
}

// Experience is listed as the currency mq_experience so that it fits the same list. An upgrade
// gives an empty list, so an empty result does not mean that Pay would have nothing to do.
std::vector<CurrencyAmount> TaskRewardExtensions::GetRewards(const TaskReward& reward) {
    switch (reward.rewardType) {
        case TaskRewardType::Currency: return {{reward.currencyReward.currencyType, reward.currencyReward.amount}};
        case TaskRewardType::Experience: return {{CurrencyType::mq_experience, reward.experienceReward.amount}};
        default: return {};
    }
}

// Keeps no record of what was paid: a second call pays again, so the caller has to see that a
// reward is claimed once. The stat event type matters only for upgrades, and experience ignores
// the source as well.
void TaskRewardExtensions::Pay(const TaskReward& reward, EventType statEvent, const std::string& source) {
    switch (reward.rewardType) {
        case TaskRewardType::Upgrade: {
            StatEventData data;
            data.eventType = statEvent;
            data.statName = reward.upgradeReward.statName;
            data.calculationType = reward.upgradeReward.calculationType;
            data.value = reward.upgradeReward.amount;
            data.info = source;
            // The upgrade is only announced here; applying it is up to the listeners of this
            // event.
            EventManager::Upgrade::OnAddStatEventData.Invoke(data);
            break;
        }
        case TaskRewardType::Experience:
            // The cast to float keeps about seven significant digits, so whole amounts above
            // 16,777,216 may be rounded.
            ExperienceManager::Gain(static_cast<float>(reward.experienceReward.amount), true);
            break;
        case TaskRewardType::Currency:
            EconomyManager::IncreaseCurrency(reward.currencyReward.currencyType, reward.currencyReward.amount, source);
            break;
        case TaskRewardType::None: break;
    }
}

}  // namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem
