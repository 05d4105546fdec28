#pragma once

#include "game/vocabulary/carriage.h"

namespace zarv {

// The two ways of taking part of the stomach's load. Both take whole batches and split at most one. A split rounds
// the taken share down and the kept share up, except for fish bones, which divide freely.

/// Takes up to `units` for a bot, smallest batches first; `batches` is left in that order. The split's ratio is
/// rounded to two decimals, and shares of nothing stay listed in the kept batch.
std::vector<Carriage> TakeSmallestBatches(std::vector<Carriage>& batches, int units);

/// Takes up to `units` for the energy cells, oldest batches first, with an exact ratio and no shares of nothing.
std::vector<Carriage> TakeOldestBatches(std::vector<Carriage>& batches, int units);

int TotalCapacity(const std::vector<Carriage>& batches);
/// One entry for each currency, in order of first appearance.
std::vector<CurrencyAmount> SumDrops(const std::vector<Carriage>& batches);

}  // namespace zarv
