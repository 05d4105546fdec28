#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/ads/ad_wrapper_state.h"
#include "game/ads/ilrd.h"

namespace zarv {

class RewardedReplacement;

/// Sends the wrapper's ad events: each step of an ad as one record, with the chain's fields where its unit is in a
/// chain and the recent eCPMs of both video formats (a banner's has neither).
class AdEventReporter {
public:
    /// Which of the chain's fields a record takes.
    enum class PostBidFields : std::uint8_t { None, WithFloorEcpm, Shown, LoadFailure };

    AdEventReporter(const AdWrapperState& state, const RewardedReplacement& replacement)
        : state(state), replacement(replacement) {}

    void Send(std::string_view name, AdFormat format, Ilrd record, PostBidFields postBid = PostBidFields::None,
              std::optional<double> floorMultiplier = std::nullopt) const;
    /// Marks the record as a stand-in interstitial's.
    void AddReplacementFields(Ilrd& record) const;
    void AddRecentEcpms(Ilrd& record) const;
    /// Milliseconds since the format's last request.
    long long Latency(AdFormat format) const;

private:
    void AddPostBidFields(Ilrd& record, AdFormat format, PostBidFields fields,
                          std::optional<double> floorMultiplier) const;

    const AdWrapperState& state;
    const RewardedReplacement& replacement;
};

}  // namespace zarv
