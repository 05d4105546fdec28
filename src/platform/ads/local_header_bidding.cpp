/*
 * Answers bid requests on this machine after a real-time delay, with either one bid built from the
 * settings or an error. RequestBid counts the request and starts the Answer coroutine, which
 * checks the started state, then the slot, then chance. Since those checks run after the delay, an
 * Initialize that comes while a request is waiting still counts for it.
 */
#include "platform/ads/local_header_bidding.h"

#include "engine/async/wait.h"
#include "engine/core/format.h"

namespace zarv {

namespace {

/// Its own stream, apart from the network's, from the same seed.
constexpr std::uint64_t kStreamOffset = 0x9e3779b97f4a7c15ULL;

}  // namespace

LocalHeaderBidding::LocalHeaderBidding(const LocalAdNetworkSettings& settings)
    : settings(settings.bidding), random(settings.seed ^ kStreamOffset) {}

void LocalHeaderBidding::Initialize(std::string_view newAppId, std::string_view newMediation,
                                    std::vector<std::string> versions) {
    appId = std::string(newAppId);
    mediation = std::string(newMediation);
    richMediaVersions = std::move(versions);
}

void LocalHeaderBidding::RequestBid(const std::string& slotId, int width, int height,
                                    std::function<void(HeaderBidResult)> answer) {
    ++requests;
    Answer(slotId, width, height, WhileAlive(this, std::move(answer))).Forget();
}

// The slot id is taken by value because the coroutine outlives the call that started it, and the
// caller's string may be gone after the delay.
Task<> LocalHeaderBidding::Answer(std::string slotId, int width, int height,
                                  std::function<void(HeaderBidResult)> answer) {
    co_await Delay(settings.seconds, Clock::Real);
    if (!IsInitialized()) {
        answer({.error = "The bidder has not been started"});
    } else if (slotId.empty() || width <= 0 || height <= 0) {
        answer({.error = "No such slot"});
    } else if (random.Value() >= settings.fill) {
        // With a fill of 0.25, a draw of 0.3 ends here and a draw of 0.2 bids. Requests refused
        // above draw nothing from the stream.
        answer({.error = "No bid"});
    } else {
        answer({.bid = HeaderBid{.id = fmt::format("bid-{}", requests),
                                 .slotId = std::move(slotId),
                                 .network = settings.network,
                                 .width = width,
                                 .height = height,
                                 .ecpm = settings.ecpm}});
    }
}

}  // namespace zarv
