/*
 * Translates between the mediation's ad formats, the wrapper's own and the names written into
 * records.
 */
#include "game/ads/ad_formats.h"

#include "engine/core/format.h"

namespace zarv {

std::string_view FormatName(VNAdFormat format) {
    switch (format) {
        case VNAdFormat::Interstitial: return "Fullscreen";
        case VNAdFormat::RewardedAd: return "Rewarded Video";
        case VNAdFormat::Banner: return "Banner";
    }
    return "";
}

VNAdFormat VNAdFormatOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return VNAdFormat::Interstitial;
        case AdFormat::Rewarded: return VNAdFormat::RewardedAd;
        case AdFormat::Banner: return VNAdFormat::Banner;
    }
    // Reached only by a value outside the enum, which the AdFormat overload of FormatName would
    // then report as "Fullscreen".
    return VNAdFormat::Interstitial;
}

std::string AdErrorRecord::ToString() const {
    // Code 3 with the description "No fill" reads "3 : No fill".
    return fmt::format("{} : {}", code, description);
}

}  // namespace zarv
