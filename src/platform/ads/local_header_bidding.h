#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/random.h"
#include "engine/core/tracked.h"
#include "platform/ads/header_bidding.h"
#include "platform/ads/local_ad_network.h"

namespace zarv {

/// A header-bidding network on this machine, beside the local ad network and tuned by the same settings. It bids by
/// chance on a stream of its own, so that asking it for bids changes none of the network's fills.
class LocalHeaderBidding final : public HeaderBidding, public Tracked {
public:
    explicit LocalHeaderBidding(const LocalAdNetworkSettings& settings);

    void Initialize(std::string_view appId, std::string_view mediation,
                    std::vector<std::string> richMediaVersions) override;
    bool IsInitialized() const override { return !appId.empty(); }
    void RequestBid(const std::string& slotId, int width, int height,
                    std::function<void(HeaderBidResult)> answer) override;
    /// What it was started with.
    const std::string& Mediation() const { return mediation; }
    const std::vector<std::string>& RichMediaVersions() const { return richMediaVersions; }
    int Requests() const { return requests; }

private:
    Task<> Answer(std::string slotId, int width, int height, std::function<void(HeaderBidResult)> answer);

    LocalAdNetworkSettings::Bidding settings;
    RandomStream random;
    std::string appId, mediation;
    std::vector<std::string> richMediaVersions;
    int requests = 0;
};

}  // namespace zarv
