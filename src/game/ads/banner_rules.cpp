/*
 * Decides on banners from a remote switch, the ad-free day and a countdown of play time. Init has
 * to come first, as the switch is off until then; Tick then runs the countdown down once a second,
 * and Decide only reads the outcome.
 */
#include "game/ads/banner_rules.h"

#include "engine/core/log.h"
#include "platform/publisher/remote_config.h"

namespace zarv {

void BannerRules::Init(const RemoteConfig& config, std::int64_t totalTimeSpentMilliseconds) {
    if (initialized) return;
    initialized = true;
    Log::Info("[BANNER-RULES] Initializing Banner Rules");
    enabled = config.GetBool("plarvok_banner_enabled", false);
    firstDelay = config.GetInt("plarvok_ads_first_banner_delay", 1200);
    // With a delay of 1200 and 300,000 ms already played, 1200 - 300 = 900 seconds remain. At
    // 1,200,000 ms nothing remains and the lock starts open.
    remaining = firstDelay - static_cast<int>(totalTimeSpentMilliseconds / 1000);
    locked = remaining >= 1;
}

bool BannerRules::Tick() {
    if (!locked) return false;
    // As the interstitials' first delay: the lock opens on the tick after the count has reached nought.
    if (remaining < 1) {
        locked = false;
        return false;
    }
    --remaining;
    return true;
}

// The first reason that holds wins: the switch, then the ad-free day, then the delay.
AdShowResult BannerRules::Decide(bool adFree, EventParams& report) const {
    AdShowResult result = AdShowResult::Allowed;
    if (!enabled) {
        result = AdShowResult::BannerDisabled;
    } else if (adFree) {
        result = AdShowResult::AdFreePeriod;
    } else if (locked) {
        result = AdShowResult::BannerDelayLock;
    }
    report.Set("result", std::string(EnumName(result)));
    if (result == AdShowResult::BannerDelayLock) report.Set("banner_delay_remaining", remaining);
    if (result == AdShowResult::BannerDisabled) report.Set("plarvok_banner_enabled", enabled);
    return result;
}

}  // namespace zarv
