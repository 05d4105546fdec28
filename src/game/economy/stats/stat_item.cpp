/*
 * Keeps one stat's value current: `AddToList` puts a bonus in one of three lists, then `Calculate`
 * combines them, rescales a Fake stat and stores the result before `OnStatUpdated` goes out, so a
 * listener already reads the new value.
 */
#include "game/economy/stats/stat_item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "game/app/events/upgrade_events.h"

namespace zarv {

void StatItem::AddToList(StatCalculationType calculationType, StatKey key, double value) {
    switch (calculationType) {
        case StatCalculationType::Additive: additive.AddStat(key, value); break;
        case StatCalculationType::Ratio: ratio.AddStat(key, value); break;
        case StatCalculationType::Multiply: multiply.AddStat(key, value); break;
    }
    Calculate();
}

void StatItem::Calculate() {
    const double combined = CombinedBonuses();
    currentValue = details.statValueType == StatValueType::Fake ? Rescaled(combined) : combined;
    EventManager::Upgrade::OnStatUpdated.Invoke(details.name);
}

double StatItem::CombinedBonuses() const {
    const double sum = additive.CurrentValue();
    // A sum of 10, factors of 2 and a ratio of 1.5 give 30; with a sum of 0 the ratio stands
    // alone, as 1.5.
    if (ratio.Count() > 0)
        return sum == 0 ? ratio.CurrentValue() : sum * multiply.CurrentValue() * ratio.CurrentValue();
    // A sum below 1 counts as 1 here, so that factors work without additive bonuses.
    if (multiply.Count() > 0) return multiply.CurrentValue() * std::max(static_cast<float>(sum), 1.f);
    return sum;
}

double StatItem::Rescaled(double value) const {
    const double min = details.minValue;
    const double max = details.maxValue;
    if (min > max) throw ArgumentError(fmt::format("the minimum of the stat {} is above its maximum", details.name));
    // With a minimum of 10 and an initial value of 5, a combined 8 becomes 16.
    const double rescaled = max > min ? value * (min / initialValue) : min * initialValue / value;
    // `std::clamp` does not catch NaN, which 0 bonuses over an initial value of 0 produce.
    return std::isnan(rescaled) ? min : std::clamp(rescaled, min, max);
}

}  // namespace zarv
