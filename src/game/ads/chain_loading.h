#pragma once

#include <optional>
#include <string>

#include "game/ads/ad_wrapper_state.h"

namespace zarv {

class AdRequestPath;
struct AdInfo;

/// How a chain of rising floors loads: a unit that fills asks for the one above it until the top or a unit that
/// keeps failing, a unit out of retries hands over to the one below, and a show promised after a failed one is
/// served by the first unit that loads for it. Interstitials and rewarded videos share it.
class ChainLoading {
public:
    ChainLoading(AdWrapperState& state, AdRequestPath& requests) : state(state), requests(requests) {}

    /// A chain unit's ad came in: its price is kept and the unit above it is asked for, or the cycle ends. Gives the
    /// unit's floor multiplier as it loaded, for a unit whose multiplier moves.
    std::optional<double> Loaded(AdFormat format, const AdInfo& info);
    /// A failed unit's retry wait is over: it is asked for again, or hands over once out of retries.
    void Retry(AdFormat format, const std::string& adUnitId);

private:
    void GaveUp(AdFormat format, PostBidAdUnitState& unit);

    AdWrapperState& state;
    AdRequestPath& requests;
};

}  // namespace zarv
