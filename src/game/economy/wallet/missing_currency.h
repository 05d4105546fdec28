#pragma once

#include <vector>

#include "game/vocabulary/currency_amount.h"

namespace zarv {

/// Says in a toast which currency of a price the wallet lacks, with how much it holds of how much is asked, so that a
/// press on a price out of reach always answers. Says nothing when the price is met.
void SayWhatIsMissing(const std::vector<CurrencyAmount>& price);

}  // namespace zarv
