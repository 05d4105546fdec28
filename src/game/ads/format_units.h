#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/ads/post_bid.h"
#include "platform/ads/ad_mediation.h"

namespace zarv {

/// One kind of ad's units and what each holds now. A format loads its default unit, three tiers of rising floors
/// (the tier flow), or a chain of units (post-bid); the content and the remote values say which.
class FormatUnits {
public:
    /// The bid-floor tiers, from the dearest down.
    struct Tiers {
        std::string high, mid, normal;
        bool Any() const { return !high.empty() || !mid.empty() || !normal.empty(); }
    };

    explicit FormatUnits(AdFormat format) : format(format) {}

    /// Takes the units of a fresh configuration; the units' loaded marks stay.
    void Configure(std::string defaultUnit, Tiers tiers, bool tierFlow, std::unique_ptr<PostBidAdUnitManager> chain);
    AdFormat Format() const { return format; }
    const std::string& DefaultUnit() const { return defaultUnit; }
    const Tiers& TierUnits() const { return tiers; }
    bool IsTierFlow() const { return tierFlow; }
    /// The chain, when the format loads one.
    PostBidAdUnitManager* Chain() const;

    /// Whether the unit's last load came in and has not been shown since, as the format keeps it.
    bool IsLoaded(const std::string& adUnitId) const;
    void SetLoaded(const std::string& adUnitId, bool loaded) { adUnitIdStatus[adUnitId] = loaded; }
    /// Marks a unit as not loaded yet; false when it is known already.
    bool Add(const std::string& adUnitId) { return adUnitIdStatus.emplace(adUnitId, false).second; }
    /// Whether the mediation holds an ad for the unit.
    bool IsUnitReady(const std::string& adUnitId) const;

    /// The chain's ready unit with the highest floor from the cycle's start on, else any ready one.
    PostBidAdUnitState* ReadyChainUnit() const;
    /// The chain's first unit from `fromIndex` on that has no ad; none when all have.
    PostBidAdUnitState* FirstUnitWithoutAd(int fromIndex) const;
    /// The unit whose ad would show now, or empty. An interstitial's upper tiers count only once marked loaded.
    std::string ReadyUnit() const;
    /// The unit the format loads first: the chain's start, else the high tier in the tier flow, else the default.
    std::string FirstRequestUnit() const;
    /// The tier tried after a failed one: no unit is the default one, high goes to mid, mid to normal, the rest high.
    std::string TierAfter(const std::string& adUnitId) const;

private:
    AdFormat format;
    std::string defaultUnit;
    Tiers tiers;
    bool tierFlow = false;
    std::unique_ptr<PostBidAdUnitManager> chain;
    std::map<std::string, bool> adUnitIdStatus;
};

}  // namespace zarv
