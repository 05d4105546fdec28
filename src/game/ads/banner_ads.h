#pragma once

#include <string>

#include "engine/async/task.h"
#include "game/ads/ad_wrapper_state.h"
#include "game/ads/interstitial_rules.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

class AdEventReporter;
class AdRequestPath;
struct AdError;
struct AdInfo;

/// The banner at the foot of the screen: it is asked for once the mediation runs, through the request path that
/// every format shares, shown as it comes when asked to, and asked for again after each failure. Its rules say
/// whether one may show; nothing here consults them.
class BannerAds {
public:
    BannerAds(const RBehaviour& owner, AdWrapperState& state, AdRequestPath& requests, const AdEventReporter& reporter)
        : owner(owner), state(state), requests(requests), reporter(reporter) {}

    /// Loads the banner once the mediation has started, and shows it as it comes when `autoShow`.
    void Load(bool autoShow);
    void Show() const;
    void Hide() const;
    void Destroy() const;
    /// Used by the next banner that is made.
    void SetBackground(std::string colour) { bannerBackgroundColor = std::move(colour); }
    /// In pixels, or -1 before the mediation has started.
    float Height() const;
    /// Whether the rules allow a banner now; the check itself is reported.
    AdShowResult ShouldShow() const;

    void Loaded(const AdInfo& info);
    void LoadFailed(const AdError& error);
    void Clicked(const AdInfo& info);

private:
    Task<> LoadRoutine();

    const RBehaviour& owner;
    AdWrapperState& state;
    AdRequestPath& requests;
    const AdEventReporter& reporter;
    bool isBannerAutoShowEnabled = true;
    std::string bannerBackgroundColor;
};

}  // namespace zarv
