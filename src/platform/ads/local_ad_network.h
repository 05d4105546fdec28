#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/random.h"
#include "engine/core/tracked.h"
#include "platform/ads/ad_mediation.h"
#include "platform/ads/header_bidding.h"

namespace zarv {

class Fields;

/// The local ad network's settings: `ads.json` in the content, then the file that `--ads` names.
struct LocalAdNetworkSettings {
    /// The same seed gives the same fills, networks and failures.
    std::uint64_t seed = 1;
    /// Seconds of real time until it has started, and from a request to its answer.
    double initializeSeconds = 0.5;
    double loadSeconds = 2;
    /// The share of requests that bring an ad, and of shows that fail after all.
    double fill = 0.9;
    double showFailure = 0;
    /// The share that brings an ad by ad unit, for a unit that fills otherwise than `fill`.
    std::map<std::string, double> fills;
    /// How long its videos run, and when an interstitial lets itself be closed.
    double rewardedSeconds = 15;
    double interstitialSeconds = 6;
    double interstitialClosableAfter = 3;
    /// What an impression earns, per thousand, by ad unit; one not listed earns `defaultEcpm`.
    std::map<std::string, double> ecpms;
    double defaultEcpm = 4;
    /// How far a filled ad's price strays from its unit's eCPM, either way, as a share of it: nought for the
    /// table's price every time.
    double ecpmSpread = 0;
    /// The unit's parameter that names its floor: an ad priced below it is no fill, so a higher floor fills less
    /// often.
    std::string floorParameter = "uF1Za";
    /// The networks it pretends to mediate, and the videos it has; one of each is drawn for every fill.
    std::vector<std::string> networks = {"Lantern", "Undertow"};
    std::vector<std::string> creatives = {"reef_chase"};

    /// Its header-bidding network, asked for a bid before a load when the game names a slot for it.
    struct Bidding {
        /// The share of requests that bring a bid, and seconds of real time until the answer.
        double fill = 0.8;
        double seconds = 0.3;
        /// What a bid pays per thousand impressions, and the network that pays it.
        double ecpm = 9;
        std::string network = "Tidewater";

        void Describe(Fields& fields);
    } bidding;

    void Describe(Fields& fields);
};

/// An ad network on this machine. It fills requests by chance on the game's clock and plays its videos on the
/// screen that the game gives it. Like a real one, it calls its listener on a thread of its own; each call is over
/// before the frame goes on, so that a seed and a clock give the same run every time.
class LocalAdNetwork final : public AdMediation, public Tracked {
public:
    explicit LocalAdNetwork(LocalAdNetworkSettings settings);
    ~LocalAdNetwork() override;

    /// The screen its videos play on; without one, a show fails.
    void SetScreen(AdScreen* screen);
    void ClearScreen(const AdScreen* screen);
    /// The strip its banner shows in; without one, a banner loads but is never seen.
    void SetBannerScreen(BannerScreen* screen);
    void ClearBannerScreen(const BannerScreen* screen);
    const LocalAdNetworkSettings& Settings() const { return settings; }

    void Initialize(std::string sdkKey, MediationListener& listener) override;
    void Detach(const MediationListener& listener) override;
    bool IsInitialized() const override { return initialized; }
    void SetExtraParameter(std::string_view key, std::string_view value) override;
    void SetAdUnitExtraParameter(AdFormat format, const std::string& adUnitId, std::string_view key,
                                 std::string_view value) override;
    /// A bid handed over here fills the unit's next load at the bid's price, once.
    void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, std::string_view key,
                                std::string_view value) override;
    /// A local extra parameter of a unit that its next load has not taken yet, or empty.
    std::string LocalExtraParameter(AdFormat format, const std::string& adUnitId, std::string_view key) const;
    void SetHasUserConsent(bool consent) override { userConsent = consent; }
    void SetDoNotSell(bool value) override { doNotSell = value; }
    void SetSegmentCollection(std::vector<MediationSegment> collection) override { segments = std::move(collection); }
    void SetUserId(std::string_view id) override { userId = std::string(id); }
    /// The player's id as the game last gave it; nothing until it has.
    const std::optional<std::string>& UserId() const { return userId; }
    void TrackEvent(std::string_view name, const EventParams& /*params*/) override { trackedEvents.emplace_back(name); }
    /// The names of the publisher's events it was given, in order.
    const std::vector<std::string>& TrackedEvents() const { return trackedEvents; }
    /// The segments last set; the local network fills every player alike.
    const std::vector<MediationSegment>& Segments() const { return segments; }
    /// What the game last said of the player's data; nothing until it has.
    std::optional<bool> HasUserConsent() const { return userConsent; }
    std::optional<bool> DoNotSell() const { return doNotSell; }
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, std::string_view placement) override;
    void CreateBanner(const std::string& adUnitId, std::string_view placement, bool adaptive) override;
    void SetBannerBackground(const std::string& adUnitId, std::string_view colour) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    float AdaptiveBannerHeight() const override;
    /// Whether its banner is on the screen, and of which unit.
    bool IsBannerShown() const { return bannerShown; }
    const std::string& ShownBanner() const { return shownBanner; }

    /// The extra parameters last set, by key.
    const std::map<std::string, std::string, std::less<>>& ExtraParameters() const { return extras; }
    /// The price below which the unit takes no ad, or nought.
    double FloorOf(AdFormat format, const std::string& adUnitId) const;

private:
    using Key = std::pair<AdFormat, std::string>;

    Task<> Start();
    Task<> Answer(AdFormat format, std::string adUnitId, double requestedAt);
    void Played(AdFormat format, const AdInfo& info, std::string_view what);
    void ShowBanner(const std::string& adUnitId);
    double EcpmOf(const std::string& adUnitId) const;
    double FillOf(const std::string& adUnitId) const;
    /// The bid handed over for the unit's next load, taken from its parameters.
    std::optional<HeaderBid> TakeBid(AdFormat format, const std::string& adUnitId);
    /// Runs the call on the network's thread and waits for it.
    void Deliver(std::function<void(MediationListener&)> call);
    void Work();

    LocalAdNetworkSettings settings;
    RandomStream random;
    MediationListener* listener = nullptr;
    AdScreen* screen = nullptr;
    BannerScreen* bannerScreen = nullptr;
    std::string bannerBackground = "#ffffff";
    std::string shownBanner;
    bool bannerShown = false;
    bool initialized = false;
    std::map<Key, AdInfo> loaded;
    std::set<Key> loading;
    std::map<std::string, std::string, std::less<>> extras;
    std::map<Key, std::map<std::string, std::string, std::less<>>> unitExtras;
    std::map<Key, std::map<std::string, std::string, std::less<>>> localExtras;
    std::optional<bool> userConsent, doNotSell;
    std::optional<std::string> userId;
    std::vector<MediationSegment> segments;
    std::vector<std::string> trackedEvents;
    int nextImpression = 1;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> calls;
    std::uint64_t posted = 0;
    std::uint64_t done = 0;
    bool stopping = false;
    std::thread worker;
};

}  // namespace zarv
