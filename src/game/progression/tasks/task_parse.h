#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "game/progression/conditions/condition_helper.h"
#include "game/progression/tasks/task_definitions.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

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
};

/// Reads and writes reward texts: amount-kind, then the currency for `Currency`, or the stat and the way it is
/// applied for `Upgrade` (5-Upgrade-movespeed-ratio).
struct TaskRewardExtensions {
    static std::optional<TaskReward> UpdateRewardTo(std::string_view reward);

    /// "+100" in green before the currency's sprite, for the milestone steps.
    static std::string ConvertRewardToText(const TaskReward& reward);
    static std::string GetRewardAmount(const TaskReward& reward);
    static std::string GetRewardIcon(const TaskReward& reward);
    /// What the reward pop-up shows: a currency, or experience; nothing for an upgrade.
    static std::vector<CurrencyAmount> GetRewards(const TaskReward& reward);
    /// Pays it. The source names it in the analytics and the stat records.
    static void Pay(const TaskReward& reward, EventType statEvent, const std::string& source);
};

}  // namespace zarv
