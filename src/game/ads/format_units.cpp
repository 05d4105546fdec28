/*
 * Answers which ad unit of one format to request, and which one has an ad to show. An active chain
 * comes first, then the high, mid and normal tiers, then the default unit. Readiness is asked of
 * the mediation each time, while the load marks are the game's own record.
 */
#include "game/ads/format_units.h"

#include "platform/ads/ad_services.h"

namespace zarv {

// Replaces the chain, so a pointer got from Chain() earlier must not be kept across this call. The
// load marks stay as they are.
void FormatUnits::Configure(std::string newDefaultUnit, Tiers newTiers, bool newTierFlow,
                            std::unique_ptr<PostBidAdUnitManager> newChain) {
    defaultUnit = std::move(newDefaultUnit);
    tiers = std::move(newTiers);
    tierFlow = newTierFlow;
    chain = std::move(newChain);
}

// Null means either no chain or one whose flow is switched off; callers treat both alike.
PostBidAdUnitManager* FormatUnits::Chain() const {
    return chain && chain->Config().IsFlowActive() ? chain.get() : nullptr;
}

bool FormatUnits::IsLoaded(const std::string& adUnitId) const {
    const auto found = adUnitIdStatus.find(adUnitId);
    return found != adUnitIdStatus.end() && found->second;
}

bool FormatUnits::IsUnitReady(const std::string& adUnitId) const {
    return !adUnitId.empty() && AdServices::Mediation().IsReady(format, adUnitId);
}

PostBidAdUnitState* FormatUnits::ReadyChainUnit() const {
    PostBidAdUnitManager* units = Chain();
    if (!units) return nullptr;
    const auto isReady = [this](const std::string& id) { return IsUnitReady(id); };
    PostBidAdUnitState* unit = units->GetHighestPriorityReadyUnit(isReady);
    return unit ? unit : units->GetAnyReadyUnit(isReady);
}

// From index 1, with unit 1 ready and unit 2 not, this gives unit 2.
PostBidAdUnitState* FormatUnits::FirstUnitWithoutAd(int fromIndex) const {
    PostBidAdUnitManager* units = Chain();
    if (!units) return nullptr;
    for (PostBidAdUnitState* unit = units->GetChainFirstUnit(); unit; unit = units->GetNextUnit(unit)) {
        if (unit->Index >= fromIndex && !IsUnitReady(unit->Id)) return unit;
    }
    return nullptr;
}

std::string FormatUnits::ReadyUnit() const {
    if (Chain()) {
        // An active chain with nothing ready gives an empty id; the tiers are not tried in its
        // place.
        const PostBidAdUnitState* unit = ReadyChainUnit();
        return unit ? unit->Id : std::string();
    }
    if (!tierFlow) return IsUnitReady(defaultUnit) ? defaultUnit : std::string();
    // An interstitial's high and mid tiers need the load mark as well as the mediation's word. The
    // normal tier needs no mark.
    const bool marked = format == AdFormat::Interstitial;
    for (const std::string* tier : {&tiers.high, &tiers.mid}) {
        if ((!marked || IsLoaded(*tier)) && IsUnitReady(*tier)) return *tier;
    }
    return IsUnitReady(tiers.normal) ? tiers.normal : std::string();
}

std::string FormatUnits::FirstRequestUnit() const {
    // An active chain must hold at least one unit, since the first is used unchecked.
    if (PostBidAdUnitManager* units = Chain()) return units->GetChainFirstUnit()->Id;
    return tierFlow && !tiers.high.empty() ? tiers.high : defaultUnit;
}

std::string FormatUnits::TierAfter(const std::string& adUnitId) const {
    // Tested first because an unset tier is empty too and would match an empty id. After that the
    // order is high, mid, normal and round to high, where an unknown id also lands.
    if (adUnitId.empty()) return defaultUnit;
    if (adUnitId == tiers.high) return tiers.mid;
    if (adUnitId == tiers.mid) return tiers.normal;
    return tiers.high;
}

}  // namespace zarv
