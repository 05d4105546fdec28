/*
 * Turns the placement enumerators into the fixed texts used in the publisher's events, with the
 * overload picked by the argument's type. The returned views point at string literals, so they
 * stay valid for the whole run and need no owner.
 */
#include "game/ads/placement_texts.h"

namespace zarv {

std::string_view WireText(InterstitialAdSource source) {
    // Has no default case, so a compiler that checks switches over enums can point out an
    // enumerator added without a text.
    switch (source) {
        case InterstitialAdSource::InLevel: return "in_level";
        case InterstitialAdSource::LevelComplete: return "level_complete";
        case InterstitialAdSource::LevelFail: return "level_fail";
        case InterstitialAdSource::Restart: return "restart";
        case InterstitialAdSource::InMeta: return "in_meta";
        case InterstitialAdSource::InSideLoop: return "in_side_loop";
        case InterstitialAdSource::Other: return "other";
    }
    // Reached by a value that matches no enumerator, such as one cast from a number; the event
    // then still carries a known text.
    return "other";
}

std::string_view WireText(RewardedAdCategory category) {
    switch (category) {
        case RewardedAdCategory::Upgrade: return "upgrade";
        case RewardedAdCategory::Cosmetic: return "cosmetic";
        case RewardedAdCategory::Booster: return "booster";
        case RewardedAdCategory::Income: return "income";
        case RewardedAdCategory::Gatcha: return "gotcha";
        case RewardedAdCategory::Level: return "level";
        case RewardedAdCategory::Other: return "other";
    }
    return "other";
}

std::string_view WireText(RewardedAdSource source) {
    switch (source) {
        case RewardedAdSource::NormalLevel: return "normal_level";
        case RewardedAdSource::Shop: return "shop";
        case RewardedAdSource::SpecialLevel: return "special_level";
        case RewardedAdSource::Meta: return "meta";
        case RewardedAdSource::IapStore: return "iap_store";
        case RewardedAdSource::LiveEvent: return "live_event";
        case RewardedAdSource::Other: return "other";
    }
    return "other";
}

}  // namespace zarv
