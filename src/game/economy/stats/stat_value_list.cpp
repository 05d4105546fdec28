/*
 * Holds bonuses by source and works their total out at every read, so no cached total can go
 * stale. Adding and removing both announce the total, even if it did not change.
 */
#include "game/economy/stats/stat_value_list.h"

#include <algorithm>

namespace zarv {

void StatValueList::AddStat(StatKey key, double value) {
    const auto earlier = std::ranges::find(values, key, &Entry::first);
    if (earlier == values.end()) {
        values.emplace_back(key, value);
    } else {
        earlier->second = value;
    }
    OnCurrentValueUpdated.Invoke(CurrentValue());
}

void StatValueList::RemoveStat(StatKey key) {
    std::erase_if(values, [key](const Entry& entry) { return entry.first == key; });
    OnCurrentValueUpdated.Invoke(CurrentValue());
}

double StatValueList::Sum() const {
    double sum = 0;
    for (const auto& [key, value] : values) sum += value;
    return sum;
}

double StatValueMultiplyList::GetCalculatedValue() const {
    double product = 1;
    for (const auto& [key, factor] : Values()) {
        // Factors 2, 0 and 3 give 6. The 0 still adds to `Count`, so `StatItem` treats the list as
        // filled.
        if (factor != 0) product *= factor;
    }
    return product;
}

double StatValueRatioList::GetCalculatedValue() const {
    constexpr double kPercent = 100;
    return Count() == 0 ? 0 : 1 + Sum() / kPercent;
}

}  // namespace zarv
