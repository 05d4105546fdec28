#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "platform/publisher/event_params.h"

namespace zarv {

ZARV_ENUM(AdFormat, Interstitial, Rewarded, Banner);

/// What the mediation says of one ad: where it came from and what its impression earned, in US dollars.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    std::string networkPlacement;
    std::string creativeId;
    double revenue = 0;
    /// From the request to the load, in milliseconds.
    long long latencyMilliseconds = 0;
    /// How sure the network is of the revenue: "exact", "estimated" or "publisher_defined".
    std::string revenuePrecision = "exact";
};

struct AdError {
    /// The mediated network's own code; 204 is no fill.
    int code = 0;
    std::string message;
    std::string loadFailInfo;

    /// The mediation's name for the code.
    std::string_view CodeName() const {
        switch (code) {
            case 204: return "NoFill";
            case -23: return "NoScreen";
            case -24: return "NotReady";
            case -5602: return "PlaybackFailed";
            default: return "Unspecified";
        }
    }
};

/// One group of the publisher's segments that the player is in, with the categories of it that the player matched.
struct MediationSegment {
    int id = 0;
    std::vector<int> values;

    bool operator==(const MediationSegment&) const = default;
};

/// Hears the mediation. Every call comes on the mediation's own thread, so a listener hands each to its game.
class MediationListener {
public:
    virtual void OnSdkInitialized() = 0;
    virtual void OnAdLoaded(AdFormat format, const AdInfo& info) = 0;
    virtual void OnAdLoadFailed(AdFormat format, const std::string& adUnitId, const AdError& error) = 0;
    virtual void OnAdDisplayed(AdFormat format, const AdInfo& info) = 0;
    virtual void OnAdDisplayFailed(AdFormat format, const AdInfo& info, const AdError& error) = 0;
    virtual void OnAdClicked(AdFormat format, const AdInfo& info) = 0;
    virtual void OnAdHidden(AdFormat format, const AdInfo& info) = 0;
    /// Comes before the rewarded ad's `OnAdHidden`, and only when the video was watched to its end.
    virtual void OnRewardReceived(const AdInfo& info) = 0;
    virtual void OnRevenuePaid(AdFormat format, const AdInfo& info) = 0;

protected:
    ~MediationListener() = default;
};

/// The platform's ad mediation: it loads ads by unit and shows them over the game.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// Starts with the secret key and answers through the listener, which it holds until `Detach`.
    virtual void Initialize(std::string sdkKey, MediationListener& listener) = 0;
    /// Stops every call to the listener; a call already on its way still arrives.
    virtual void Detach(const MediationListener& listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetExtraParameter(std::string_view key, std::string_view value) = 0;
    /// A parameter of one unit's requests from then on, such as the price below which it takes no ad.
    virtual void SetAdUnitExtraParameter(AdFormat format, const std::string& adUnitId, std::string_view key,
                                         std::string_view value) = 0;
    /// A parameter for the unit's own networks on this device, never sent on: a header bid, or why none came.
    virtual void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, std::string_view key,
                                        std::string_view value) = 0;
    /// Whether the player lets the ads use their data, and forbids its sale; best given before `Initialize`.
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    /// The segments the player is in, for the networks to aim their ads; best given before `Initialize`.
    virtual void SetSegmentCollection(std::vector<MediationSegment> segments) = 0;
    /// Who the player is to the networks; best given before the first show.
    virtual void SetUserId(std::string_view userId) = 0;
    /// One of the publisher's own events, for the networks' reports.
    virtual void TrackEvent(std::string_view name, const EventParams& params) = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, std::string_view placement) = 0;

    /// Makes the banner of that unit at the bottom centre of the screen and loads it; it answers as a load does, and
    /// `Show` with the banner's format puts it on the screen.
    virtual void CreateBanner(const std::string& adUnitId, std::string_view placement, bool adaptive) = 0;
    /// An HTML colour, "#rrggbb", behind the banner across the whole width.
    virtual void SetBannerBackground(const std::string& adUnitId, std::string_view colour) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    /// The height of an adaptive banner as wide as the screen, in density-independent pixels.
    virtual float AdaptiveBannerHeight() const = 0;
};

/// How the local ad network's video is shown over the game: the game draws it, the network decides what it is.
struct AdShowing {
    AdFormat format = AdFormat::Interstitial;
    std::string creativeId;
    std::string networkName;
    /// Seconds the video runs; a rewarded one pays at its end.
    double seconds = 0;
    /// Seconds before an interstitial may be closed. A rewarded video may be closed at once, and then pays nothing.
    double closableAfter = 0;
};

/// What the player did with a video on screen.
struct AdScreenAnswers {
    std::function<void()> clicked;
    /// The video ran to its end.
    std::function<void()> finished;
    /// The player closed it, after its end or before.
    std::function<void()> closed;
};

/// The strip at the bottom of the screen that the local ad network shows its banner in.
class BannerScreen {
public:
    /// False when it cannot show one now. A touch on the banner calls `clicked`.
    virtual bool ShowBanner(const AdShowing& showing, std::string_view background, std::function<void()> clicked) = 0;
    virtual void HideBanner() = 0;

protected:
    ~BannerScreen() = default;
};

/// The screen the local ad network plays its videos on.
class AdScreen {
public:
    /// False when it cannot show one now.
    virtual bool Play(const AdShowing& showing, AdScreenAnswers answers) = 0;

protected:
    ~AdScreen() = default;
};

}  // namespace zarv
