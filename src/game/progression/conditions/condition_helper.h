#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "game/progression/conditions/condition_configs.h"
#include "game/vocabulary/offer_deal.h"

namespace zarv::Conditions {

/// The dates of tasks and deals, all in the game's one form and in local time, and the questions asked of a list
/// of condition configs.
struct ConditionHelper {
    static constexpr std::string_view DateTimeFormat = DateTime::kPattern;

    /// In list order, stopping at the first that fails; true for none.
    static bool AreAllConditionsMet(const std::vector<ConditionConfigRef>& configs);

    template <class T>
    static T* FindConditionConfigOfType(const std::vector<ConditionConfigRef>& configs) {
        for (const ConditionConfigRef& config : configs) {
            if (auto* found = dynamic_cast<T*>(config.config.get())) return found;
        }
        return nullptr;
    }

    /// The first T that is no event config or is one for this event.
    template <class T>
    static T* FindConditionConfigOfEventType(const std::vector<ConditionConfigRef>& configs, RuntimeEventType type) {
        for (const ConditionConfigRef& config : configs) {
            auto* found = dynamic_cast<T*>(config.config.get());
            if (!found) continue;
            auto* event = dynamic_cast<EventConditionConfig*>(found);
            if (!event) return found;
            if (const EventCondition* condition = event->GetCondition<EventCondition>();
                condition && condition->EventType() == type) {
                return found;
            }
        }
        return nullptr;
    }

    static bool IsToday(int dayOfWeek);
    static bool IsToday(std::string_view date);
    /// Weeks begin on Monday, and the first is the one that holds 1 January; so a week that spans New Year is two.
    static bool IsThisWeek(std::string_view date);
    /// Today at midnight when the text does not read.
    static DateTime GetDateTime(std::string_view date);
    static std::string FormatDate(DateTime date);
    /// Strictly after the start and before start + seconds.
    static bool IsDateWithinExpirationRange(std::string_view date, double seconds);
    /// The week of the year as the tasks count it.
    static int WeekOfYear(DateTime date);
    /// Whether a saved deal has time left once the time since its save is taken off.
    static bool IsCountdownActive(const OfferDealData& data);
};

}  // namespace zarv::Conditions
