#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "game/progression/conditions/condition_helper.h"
#include "game/progression/tasks/task_definitions.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem {

/// Reads the parts of requirement and reward texts. Names are matched exactly; a number of a declared member is
/// taken too. Amounts always read a point as the decimal mark.
struct TaskParseExtensions {
    /// Split at every hyphen, empty parts kept.
    static std::vector<std::string> Split(std::string_view text);

    /// Above zero, or nothing.
    static std::optional<double> TryParseRequirementAmount(const std::vector<std::string>& parts);
    static std::optional<double> TryParseAmount(std::string_view text);

    /// Part 1 of the split text.
    template <NamedEnum E>
    static std::optional<E> TryParseKind(const std::vector<std::string>& parts) {
        if (parts.size() < 2) return std::nullopt;
        return TryParseMember<E>(parts[1]);
    }

    /// The whole text, not split.
    template <NamedEnum E>
    static std::optional<E> TryParseMember(std::string_view text, LetterCase letterCase = LetterCase::Match) {
        if (text.empty()) return std::nullopt;
        if (auto named = ParseEnum<E>(text, letterCase)) return named;
        const std::optional<double> number = TryParseAmount(text);
        if (!number || *number != static_cast<int>(*number)) return std::nullopt;
        const auto value = static_cast<E>(static_cast<int>(*number));
        return IsDeclared(value) ? std::optional(value) : std::nullopt;
    }

    static std::optional<CurrencyType> TryParseCurrencyType(const std::vector<std::string>& parts, std::size_t index);

    /// The kind of each type that names it in part 1.
    static std::optional<CatchFishTaskType> TryParseCatchFishTaskType(const std::vector<std::string>& parts) {
        return TryParseKind<CatchFishTaskType>(parts);
    }
    static std::optional<BotTaskType> TryParseBotTaskType(const std::vector<std::string>& parts) {
        return TryParseKind<BotTaskType>(parts);
    }
    static std::optional<GainXPTaskType> TryParseGainExpTaskType(const std::vector<std::string>& parts) {
        return TryParseKind<GainXPTaskType>(parts);
    }
    static std::optional<FarmTaskType> TryParseFarmTaskType(const std::vector<std::string>& parts) {
        return TryParseKind<FarmTaskType>(parts);
    }
    static std::optional<PlaytimeTaskType> TryParsePlaytimeTaskType(const std::vector<std::string>& parts) {
        return TryParseKind<PlaytimeTaskType>(parts);
    }
    static std::optional<UpgradeTaskType> TryParseUpgradeTaskType(const std::vector<std::string>& parts) {
        return TryParseKind<UpgradeTaskType>(parts);
    }
    static std::optional<TaskRewardType> TryParseTaskRewardType(const std::vector<std::string>& parts) {
        return TryParseKind<TaskRewardType>(parts);
    }
    /// The whole requirement names the panel, or the purchase.
    static std::optional<OpenPanelList> TryParseOpenPanelTaskType(std::string_view requirement) {
        return TryParseMember<OpenPanelList>(requirement);
    }
    static std::optional<IAPTaskType> TryParseIAPTaskType(std::string_view requirement) {
        return TryParseMember<IAPTaskType>(requirement);
    }
};

/// Reads and writes reward texts: amount-kind, then the currency for `Currency`, or the stat and the way it is
/// applied for `Upgrade` (5-Upgrade-movespeed-ratio).
struct TaskRewardExtensions {
    static std::optional<TaskReward> UpdateRewardTo(std::string_view reward);
    /// The currency named in part 2.
    static std::optional<CurrencyReward> ParseCurrencyReward(const std::vector<std::string>& parts, double amount);
    /// The stat and the way it is applied, in parts 2 and 3.
    static std::optional<UpgradeReward> ParseUpgradeReward(const std::vector<std::string>& parts, double amount);

    /// "+100" in green before the currency's sprite, for the milestone steps.
    static std::string ConvertRewardToText(const TaskReward& reward);
    static std::string GetRewardAmount(const TaskReward& reward);
    static std::string GetRewardIcon(const TaskReward& reward);
    static std::string ForCurrency(const CurrencyReward& reward);
    static std::string ForExperience(const ExperienceReward& reward);
    static std::string ForUpgrade(const UpgradeReward& reward);
    static std::string GetCurrencyAmount(const CurrencyReward& reward);
    static std::string GetExperienceAmount(const ExperienceReward& reward);
    static std::string GetUpgradeAmount(const UpgradeReward& reward);
    static std::string GetCurrencyIcon(const CurrencyReward& reward);
    static std::string GetExperienceIcon(const ExperienceReward& reward);
    static std::string GetUpgradeIcon(const UpgradeReward& reward);
    /// What the reward pop-up shows: a currency, or experience; nothing for an upgrade.
    static std::vector<CurrencyAmount> GetRewards(const TaskReward& reward);
    /// Pays it. The source names it in the analytics and the stat records.
    static void Pay(const TaskReward& reward, EventType statEvent, const std::string& source);
};

}  // namespace zarv::inline GAME::inline BusinessLogic::inline TaskSystem
