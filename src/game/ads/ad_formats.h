#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "platform/ads/ad_mediation.h"

namespace zarv {

/// The wrapper's kinds of ad. Their names go into every ad event record and sort the mediation's callbacks.
ZARV_ENUM(VNAdFormat, Interstitial, RewardedAd, Banner);

/// "Fullscreen", "Rewarded Video" or "Banner".
std::string_view FormatName(VNAdFormat format);
/// The wrapper's kind for the mediation's.
VNAdFormat VNAdFormatOf(AdFormat format);
/// The record's name of the mediation's kind.
inline std::string_view FormatName(AdFormat format) {
    return FormatName(VNAdFormatOf(format));
}

/// The network's error, as the wrapper hands it on.
struct AdErrorRecord {
    int code = 0;
    std::string description;

    std::string ToString() const;
};

}  // namespace zarv
