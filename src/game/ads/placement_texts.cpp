#include "game/ads/placement_texts.h"

namespace zarv {

std::string_view WireText(InterstitialSource source) {
    switch (source) {
        case InterstitialSource::InLevel: return "in_level";
        case InterstitialSource::LevelComplete: return "level_complete";
        case InterstitialSource::LevelFail: return "level_fail";
        case InterstitialSource::Restart: return "restart";
        case InterstitialSource::InMeta: return "in_meta";
        case InterstitialSource::InSideLoop: return "in_side_loop";
        case InterstitialSource::Other: return "other";
    }
    return "other";
}

std::string_view WireText(RewardedCategory category) {
    switch (category) {
        case RewardedCategory::Upgrade: return "upgrade";
        case RewardedCategory::Cosmetic: return "cosmetic";
        case RewardedCategory::Booster: return "booster";
        case RewardedCategory::Income: return "income";
        case RewardedCategory::Gatcha: return "gotcha";
        case RewardedCategory::Level: return "level";
        case RewardedCategory::Other: return "other";
    }
    return "other";
}

std::string_view WireText(RewardedSource source) {
    switch (source) {
        case RewardedSource::NormalLevel: return "normal_level";
        case RewardedSource::Shop: return "shop";
        case RewardedSource::SpecialLevel: return "special_level";
        case RewardedSource::Meta: return "meta";
        case RewardedSource::IapStore: return "iap_store";
        case RewardedSource::LiveEvent: return "live_event";
        case RewardedSource::Other: return "other";
    }
    return "other";
}

}  // namespace zarv
