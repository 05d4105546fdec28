/*
 * Answers questions about dates held as text, and checks lists of condition configs. Unreadable
 * text fails the day, week and window checks, while IsCountdownActive then counts the full
 * countdown. AreAllConditionsMet asks through GetCondition, so a check may also build the
 * conditions.
 */
#include "game/progression/conditions/condition_helper.h"

#include <algorithm>

namespace zarv::Conditions {

bool ConditionHelper::IsToday(int dayOfWeek) {
    return DateTime::Now().DayOfWeek() == dayOfWeek;
}

bool ConditionHelper::IsToday(std::string_view date) {
    const std::optional<DateTime> parsed = DateTime::TryParseExact(date, DateTimeFormat);
    return parsed && parsed->Date() == DateTime::Today();
}

int ConditionHelper::WeekOfYear(DateTime date) {
    const DateTime first(date.Year(), 1, 1);
    // Days from the Monday on or before 1 January.
    const int offset = (first.DayOfWeek() + 6) % 7;
    // With 1 January on a Wednesday the offset is (3 + 6) % 7 = 2. Sunday 5 January gives (4 + 2)
    // / 7 + 1 = 1, and Monday 6 January gives (5 + 2) / 7 + 1 = 2.
    return (date.DayOfYear() - 1 + offset) / 7 + 1;
}

bool ConditionHelper::IsThisWeek(std::string_view date) {
    const std::optional<DateTime> parsed = DateTime::TryParseExact(date, DateTimeFormat);
    if (!parsed) return false;
    const DateTime now = DateTime::Now();
    // Week numbers start again each year, so without the year a date from the same week of last
    // year would match.
    return parsed->Year() == now.Year() && WeekOfYear(*parsed) == WeekOfYear(now);
}

DateTime ConditionHelper::GetDateTime(std::string_view date) {
    return DateTime::TryParseExact(date, DateTimeFormat).value_or(DateTime::Today());
}

std::string ConditionHelper::FormatDate(DateTime date) {
    return date.ToString(DateTimeFormat);
}

bool ConditionHelper::IsDateWithinExpirationRange(std::string_view date, double seconds) {
    const std::optional<DateTime> start = DateTime::TryParseExact(date, DateTimeFormat);
    if (!start) return false;
    const DateTime now = DateTime::Now();
    return now > *start && now < start->AddSeconds(seconds);
}
bool ConditionHelper::AreAllConditionsMet(const std::vector<ConditionConfigRef>& configs) {
    // An empty reference counts as not met, and testing it first keeps it from being dereferenced.
    return std::ranges::all_of(
        configs, [](const ConditionConfigRef& config) { return config && config->GetCondition().IsConditionMet(); });
}

bool ConditionHelper::IsCountdownActive(const OfferDealData& data) {
    double left = data.countdown;
    if (const std::optional<DateTime> saved =
            data.offlineString ? DateTime::TryParse(*data.offlineString) : std::nullopt) {
        // A countdown of 600 saved 200 seconds ago has 400 left; saved 700 seconds ago it would be
        // -100, which is held at 0 and so not active.
        left = std::max(0.0, left - (DateTime::Now() - *saved).TotalSeconds());
    }
    return left > 0;
}

}  // namespace zarv::Conditions
