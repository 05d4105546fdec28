#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarv {

/// One bid of a header-bidding network for a slot: what it pays per thousand impressions, and who pays it. Its text
/// is what travels to the mediation with the ad unit's next load.
struct HeaderBid {
    std::string id;
    std::string slotId;
    std::string network;
    int width = 0;
    int height = 0;
    /// US dollars per thousand impressions.
    double ecpm = 0;

    /// "id=...;slot=...;size=WxH;ecpm=...;network=...".
    std::string Text() const;
    /// None for a text that is not a whole bid.
    static std::optional<HeaderBid> Parse(std::string_view text);
};

/// How a bid request ended: a bid, or the network's reason for none.
struct HeaderBidResult {
    std::optional<HeaderBid> bid;
    std::string error;
};

/// The local extra parameters of an ad unit under which the mediation takes a bid, or the reason there is none.
inline constexpr std::string_view kHeaderBidParameter = "header_bid_response";
inline constexpr std::string_view kHeaderBidErrorParameter = "header_bid_error";

/// A header-bidding network: asked for a bid before the mediation loads, so that its price competes with the
/// mediation's own networks. Its answers may come on a thread of its own.
class HeaderBidding {
public:
    virtual ~HeaderBidding() = default;

    /// Starts it for the app, naming the mediation that takes its bids and the rich-media versions the game plays.
    virtual void Initialize(std::string_view appId, std::string_view mediation,
                            std::vector<std::string> richMediaVersions) = 0;
    virtual bool IsInitialized() const = 0;
    /// Asks for a bid for a slot of that size in points; the answer comes once.
    virtual void RequestBid(const std::string& slotId, int width, int height,
                            std::function<void(HeaderBidResult)> answer) = 0;
};

}  // namespace zarv
