#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/ads/local_ad_network.h"
#include "platform/ads/local_header_bidding.h"

namespace zarv {

/// The ad mediation and the header bidding for this run. Where none is installed, the local one is made on first
/// use, with the shipped settings.
class AdServices {
public:
    static AdMediation& Mediation();
    /// The local network, when it is the one in use.
    static LocalAdNetwork* Local();
    static void Install(std::shared_ptr<AdMediation> mediation);
    /// The header-bidding network for this run; where none is installed, the local one, with the shipped settings.
    static HeaderBidding& Bidding();
    static LocalHeaderBidding* LocalBidding();
    static void Install(std::shared_ptr<HeaderBidding> bidding);

    /// The shipped `ads.json`, with the file's values laid over it when one is given. Throws `FileError` and
    /// `FormatError`.
    static LocalAdNetworkSettings LoadSettings(const std::optional<std::filesystem::path>& file = std::nullopt);
};

}  // namespace zarv
