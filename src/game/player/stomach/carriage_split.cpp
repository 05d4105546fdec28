/*
 * Takes units out of a list of batches and adds up what a list holds. Both ways of taking first
 * move whole batches from the front and then split the next one for the units still missing, so
 * they differ only in order, ratio and clean-up. The caller's list is changed in place, and the
 * caller has to bring its own totals up to date.
 */
#include "game/player/stomach/carriage_split.h"

#include "engine/core/numbers.h"

namespace zarv {

namespace {

constexpr int kBotRatioDecimals = 2;

bool IsNothing(const CurrencyAmount& share) {
    return share.currencyValue <= 0;
}

// Moves `units` and a matching share of the drops into a new batch. Taking 4 of 10 units with 7 of
// a whole currency gives 2.8 and 4.2, rounded to 2 taken and 5 kept, so the 7 is preserved; fish
// bones stay at 2.8 and 4.2.
Carriage SplitOff(Carriage& batch, int units, double ratio) {
    Carriage part{.capacity = units};
    batch.capacity -= units;
    for (CurrencyAmount& drop : batch.currencyDrops) {
        const double taken = drop.currencyValue * ratio;
        const double kept = drop.currencyValue * (1 - ratio);
        const bool divides = drop.currencyType == CurrencyType::c_fishbone;
        // Single precision absorbs the error that would make 6.000000001 round up to 7.
        part.currencyDrops.push_back({drop.currencyType, divides ? taken : std::floor(static_cast<float>(taken))});
        drop.currencyValue = divides ? kept : std::ceil(static_cast<float>(kept));
    }
    std::erase_if(part.currencyDrops, IsNothing);
    return part;
}

/// Takes batches from the front for as long as they fit, and reduces `units` by them.
std::vector<Carriage> TakeWholeBatches(std::vector<Carriage>& batches, int& units) {
    auto end = batches.begin();
    for (; end != batches.end() && end->capacity <= units; ++end) units -= end->capacity;
    std::vector<Carriage> taken(batches.begin(), end);
    batches.erase(batches.begin(), end);
    return taken;
}

}  // namespace

std::vector<Carriage> TakeSmallestBatches(std::vector<Carriage>& batches, int units) {
    std::ranges::stable_sort(batches, {}, &Carriage::capacity);
    std::vector<Carriage> taken = TakeWholeBatches(batches, units);
    if (units > 0 && !batches.empty()) {
        // This batch did not fit, so its capacity is above `units` and above 0, and the division
        // is defined.
        Carriage& next = batches.front();
        taken.push_back(
            SplitOff(next, units, RoundHalfEven(static_cast<double>(units) / next.capacity, kBotRatioDecimals)));
    }
    return taken;
}

std::vector<Carriage> TakeOldestBatches(std::vector<Carriage>& batches, int units) {
    std::vector<Carriage> taken = TakeWholeBatches(batches, units);
    if (units > 0 && !batches.empty()) {
        Carriage& next = batches.front();
        taken.push_back(SplitOff(next, units, static_cast<double>(units) / next.capacity));
        std::erase_if(next.currencyDrops, IsNothing);
    }
    return taken;
}

int TotalCapacity(const std::vector<Carriage>& batches) {
    int total = 0;
    for (const Carriage& batch : batches) total += batch.capacity;
    return total;
}

std::vector<CurrencyAmount> SumDrops(const std::vector<Carriage>& batches) {
    std::vector<CurrencyAmount> sums;
    for (const Carriage& batch : batches) {
        for (const CurrencyAmount& drop : batch.currencyDrops) {
            const auto sum = std::ranges::find(sums, drop.currencyType, &CurrencyAmount::currencyType);
            if (sum == sums.end()) {
                sums.push_back(drop);
            } else {
                sum->currencyValue += drop.currencyValue;
            }
        }
    }
    return sums;
}

}  // namespace zarv
