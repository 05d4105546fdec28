/*
 * Builds the starting state of a chain's units from its resolved settings. Units that cannot load
 * are dropped and the rest sorted before positions are given out, because the first position gets
 * different treatment: no limit on fail cycles and a fixed multiplier. Later units may start from
 * a multiplier kept from an earlier run.
 */
#include "game/ads/post_bid.h"

#include <algorithm>
#include <iterator>

namespace zarv {

PostBidConfig PostBidConfig::FromChain(const PostbidResolvedChain* chain) {
    if (!chain || !chain->Enabled) return {};
    std::vector<PostbidResolvedUnit> units;
    std::ranges::copy_if(chain->Units, std::back_inserter(units),
                         [](const PostbidResolvedUnit& unit) { return unit.Enabled && !unit.AdUnitId.empty(); });
    // The sort is stable, so units of equal order keep the sequence they had in the chain.
    std::ranges::stable_sort(units, {}, &PostbidResolvedUnit::Order);
    // With no units left the flags stay false too, which makes the result equal to the default
    // configuration.
    PostBidConfig config{
        .PostBidEnabled = !units.empty(),
        .DisableUnitAfterConsecutiveFailCycles = !units.empty() && chain->DisableUnitAfterConsecutiveFailCycles,
        .FailApplyNextCycle = !units.empty() && chain->FailApplyNextCycle,
        .MidMultRetries = !units.empty() && chain->MidMultRetries};
    for (const PostbidResolvedUnit& resolved : units) {
        // The position among the kept units, not the configured order: orders 5, 1 and 3 give the
        // indices 2, 0 and 1.
        const int index = static_cast<int>(config.Units.size());
        // A negative retry limit becomes -1 for no limit, and 0 becomes 1: -3, 0 and 4 turn into
        // -1, 1 and 4. The fail cycle limit is 0 when the chain does not disable units.
        PostBidAdUnitState unit{
            .Index = index,
            .Id = resolved.AdUnitId,
            .MaxRetryCount = resolved.MaxRetry < 0    ? PostBidAdUnitManager::UnlimitedRetries
                             : resolved.MaxRetry == 0 ? 1
                                                      : resolved.MaxRetry,
            .MaxConsecutiveFailCycles = !chain->DisableUnitAfterConsecutiveFailCycles ? 0
                                        : index == 0 ? PostBidAdUnitManager::UnlimitedConsecutiveFailCycles
                                                     : resolved.MaxConsecutiveFailCycles,
            .FloorMultiplier = resolved.Multiplier > 0 ? resolved.Multiplier : 0,
            .PostbidAdUnitName = resolved.PostbidAdUnitName,
            .MinMultiplier = resolved.MinMultiplier,
            .MaxMultiplier = resolved.MaxMultiplier,
            .StepUp = resolved.StepUp,
            .StepDown = resolved.StepDown,
        };
        // The first unit sets the price the others are measured by, so its floor never moves.
        if (index > 0 && PostBidAdUnitManager::IsDynamicMultiplierConfigValid(unit)) {
            unit.DynamicMultiplierEnabled = true;
            // Keeps the configured multiplier before a stored one can replace it in
            // FloorMultiplier.
            unit.BaseMultiplier = unit.FloorMultiplier;
            unit.PersistDynamicMultiplier = chain->PersistDynamicMultiplier;
            double start = unit.FloorMultiplier;
            if (unit.PersistDynamicMultiplier) {
                // The unit's name and bounds must be set by now, since the stored value is looked
                // up and checked against them. Without a usable one the configured multiplier
                // stands.
                start = PostBidAdUnitManager::TryLoadPersistedFloorMultiplier(unit).value_or(start);
            }
            unit.FloorMultiplier =
                PostBidAdUnitManager::ClampFloorMultiplier(start, unit.MinMultiplier, unit.MaxMultiplier);
        } else {
            // Clears the range and steps of a unit with a fixed multiplier, so it carries no
            // leftover settings for moving it.
            unit.MinMultiplier = unit.MaxMultiplier = unit.StepUp = unit.StepDown = 0;
        }
        config.Units.push_back(std::move(unit));
    }
    return config;
}

}  // namespace zarv
