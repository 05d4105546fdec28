#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "game/ads/ad_event_reporter.h"
#include "game/ads/ad_wrapper_state.h"
#include "platform/ads/header_bidding.h"

namespace zarv {

class ChainLoading;
class Tracked;

/// The one way an ad of any format is asked for. A request names its unit (a chain resolves it), counts the cycle,
/// is reported, starts a fresh placement record, and asks the header bidder first where the format has a slot for
/// it (an interstitial and a rewarded video only before their first request, a banner before each); then the
/// mediation loads the unit, or makes the banner, with the bid or the bidder's reason beside it.
class AdRequestPath {
public:
    AdRequestPath(const Tracked& owner, AdWrapperState& state, const AdEventReporter& reporter, ChainLoading& chains)
        : owner(owner), state(state), reporter(reporter), chains(chains) {}

    /// Starts the header bidder when the content names its app.
    void StartHeaderBidding() const;
    void Request(AdFormat format, const std::string& adUnitId);
    /// Waits the format's next retry period in real time, then runs `retry`.
    Task<> AfterRetryWait(AdFormat format, std::function<void()> retry);
    /// Retries a failed interstitial or rewarded unit: the chain decides, or the next tier is asked for.
    Task<> Retry(AdFormat format, std::string adUnitId);

private:
    /// Logs the request, and names the unit that is asked for; false when there is none.
    bool Resolve(AdFormat format, std::string& adUnitId);
    const std::string& BidSlot(AdFormat format) const;
    void AskForBid(AdFormat format, const std::string& adUnitId, const std::string& slot);
    void BidAnswered(AdFormat format, const std::string& adUnitId, const HeaderBidResult& result);
    void Load(AdFormat format, const std::string& adUnitId) const;

    const Tracked& owner;
    AdWrapperState& state;
    const AdEventReporter& reporter;
    ChainLoading& chains;
};

}  // namespace zarv
