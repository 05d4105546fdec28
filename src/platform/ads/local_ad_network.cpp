/*
 * Simulates an ad mediation network: requests fill by seeded chance, ads wait in `loaded` until
 * shown, and outcomes go to one listener. `Load` starts the coroutine `Answer`, which waits,
 * weighs a header bid against its own price and stores the winner; `Show` takes a full-screen ad
 * out again and hands it to the screen, whose answers return through `Played`. Listener calls pass
 * through `Deliver`, which queues them for the worker thread and blocks until they have run. The
 * mutex guards the queue, its counters and the stop flag, not the ad state.
 */
#include "platform/ads/local_ad_network.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"

namespace zarv {

namespace {

// The codes a listener sees in an `AdError`: this one for a failed load, the next three for a
// failed show.
constexpr int kNoFill = 204;
constexpr int kNotReady = -24;
constexpr int kNoScreen = -23;
constexpr int kPlaybackFailed = -5602;
// Turns a price per thousand impressions into revenue for one, and seconds into milliseconds.
constexpr double kThousand = 1000;
/// An adaptive banner on a phone held upright.
constexpr float kBannerHeightDp = 50;

}  // namespace

void LocalAdNetworkSettings::Describe(Fields& fields) {
    fields("seed", seed)("initializeSeconds", initializeSeconds)("loadSeconds", loadSeconds)("fill", fill)(
        "fills", fills)("showFailure", showFailure)("rewardedSeconds", rewardedSeconds)(
        "interstitialSeconds", interstitialSeconds)("interstitialClosableAfter", interstitialClosableAfter)(
        "ecpms", ecpms)("defaultEcpm", defaultEcpm)("ecpmSpread", ecpmSpread)("floorParameter", floorParameter)(
        "networks", networks)("creatives", creatives)("bidding", bidding);
}

void LocalAdNetworkSettings::Bidding::Describe(Fields& fields) {
    fields("fill", fill)("seconds", seconds)("ecpm", ecpm)("network", network);
}

// `this->settings` is needed for the seed, as the bare name is the parameter, already moved from.
// `worker` is declared last, so the mutex and the queue exist before its thread starts.
LocalAdNetwork::LocalAdNetwork(LocalAdNetworkSettings settings)
    : settings(std::move(settings)), random(this->settings.seed), worker([this] { Work(); }) {}

LocalAdNetwork::~LocalAdNetwork() {
    {
        // Set under the mutex so that the worker cannot miss it between testing its condition and
        // going to sleep.
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    // The thread uses the members, so it must end before they are destroyed.
    worker.join();
}

void LocalAdNetwork::SetScreen(AdScreen* newScreen) {
    screen = newScreen;
}

void LocalAdNetwork::ClearScreen(const AdScreen* oldScreen) {
    // A screen that closes after another has taken its place must not remove its successor.
    if (screen == oldScreen) screen = nullptr;
}

void LocalAdNetwork::SetBannerScreen(BannerScreen* newScreen) {
    bannerScreen = newScreen;
}

void LocalAdNetwork::ClearBannerScreen(const BannerScreen* oldScreen) {
    if (bannerScreen != oldScreen) return;
    bannerScreen = nullptr;
    // Forgetting the shown unit lets the same banner be shown again on the next strip; its ad
    // stays loaded.
    bannerShown = false;
    shownBanner.clear();
}

void LocalAdNetwork::Initialize(std::string /*sdkKey*/, MediationListener& newListener) {
    // Kept by address, not owned: the listener has to call `Detach` before it goes away.
    listener = &newListener;
    Start().Forget();
}

void LocalAdNetwork::Detach(const MediationListener& oldListener) {
    if (listener == &oldListener) listener = nullptr;
}

void LocalAdNetwork::SetExtraParameter(std::string_view key, std::string_view value) {
    extras.insert_or_assign(std::string(key), std::string(value));
}

void LocalAdNetwork::SetAdUnitExtraParameter(AdFormat format, const std::string& adUnitId, std::string_view key,
                                             std::string_view value) {
    unitExtras[{format, adUnitId}].insert_or_assign(std::string(key), std::string(value));
}

void LocalAdNetwork::SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, std::string_view key,
                                            std::string_view value) {
    localExtras[{format, adUnitId}].insert_or_assign(std::string(key), std::string(value));
}

std::string LocalAdNetwork::LocalExtraParameter(AdFormat format, const std::string& adUnitId,
                                                std::string_view key) const {
    const auto unit = localExtras.find({format, adUnitId});
    if (unit == localExtras.end()) return {};
    const auto found = unit->second.find(key);
    return found == unit->second.end() ? std::string() : found->second;
}

std::optional<HeaderBid> LocalAdNetwork::TakeBid(AdFormat format, const std::string& adUnitId) {
    const auto unit = localExtras.find({format, adUnitId});
    if (unit == localExtras.end()) return std::nullopt;
    const auto found = unit->second.find(kHeaderBidParameter);
    if (found == unit->second.end()) return std::nullopt;
    std::optional<HeaderBid> bid = HeaderBid::Parse(found->second);
    // Erased whether or not it parsed, so a bid serves one load at most and a malformed one does
    // not linger.
    unit->second.erase(found);
    return bid;
}

double LocalAdNetwork::FloorOf(AdFormat format, const std::string& adUnitId) const {
    const auto unit = unitExtras.find({format, adUnitId});
    if (unit == unitExtras.end()) return 0;
    const auto floor = unit->second.find(settings.floorParameter);
    if (floor == unit->second.end()) return 0;
    // A floor that is not a number, or is negative, counts as none.
    return std::max(ParseDouble(floor->second).value_or(0), 0.0);
}

Task<> LocalAdNetwork::Start() {
    co_await Delay(settings.initializeSeconds, Clock::Real);
    initialized = true;
    Deliver([](MediationListener& to) { to.OnSdkInitialized(); });
}

void LocalAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    // A request before the network has started is dropped without an answer. The insertion comes
    // last in the test, so a refused request never marks the unit as loading.
    Key key{format, adUnitId};
    // A unit holds one ad; asking again while it has one, or while it is asking, changes nothing.
    if (!initialized || loaded.contains(key) || !loading.insert(key).second) return;
    Answer(format, adUnitId, Time::Now(Clock::Real)).Forget();
}

// The unit id is taken by value because the coroutine goes on after `Load`, which only holds a
// reference, has returned.
Task<> LocalAdNetwork::Answer(AdFormat format, std::string adUnitId, double requestedAt) {
    co_await Delay(settings.loadSeconds, Clock::Real);
    // Cleared before any answer goes out, so the listener may ask for the unit again as soon as it
    // hears of a failure.
    loading.erase({format, adUnitId});
    const std::optional<HeaderBid> bid = TakeBid(format, adUnitId);
    const double floor = FloorOf(format, adUnitId);
    AdError failure{.code = kNoFill, .message = "No fill", .loadFailInfo = "no_fill"};
    bool priced = false;
    double ecpm = 0;
    // The chance is drawn first, even when the lists are empty, so each answer takes at least one
    // number from the stream.
    if (random.Value() < FillOf(adUnitId) && !settings.networks.empty() && !settings.creatives.empty()) {
        // The bid is drawn only where prices stray, so that a fixed table draws no more than it always has.
        ecpm = EcpmOf(adUnitId);
        // Maps a draw from 0 to 1 onto -1 to 1. With an eCPM of 4, a spread of 0.25 and a draw of
        // 0.9, the price is 4 * (1 + 0.25 * 0.8) = 4.8.
        if (settings.ecpmSpread > 0) ecpm *= 1 + (settings.ecpmSpread * ((2 * random.Value()) - 1));
        // A price equal to the floor still fills, and a floor of nought refuses nothing.
        priced = !(floor > 0 && ecpm < floor);
        if (!priced) failure = {.code = kNoFill, .message = "No fill at this floor", .loadFailInfo = "floor"};
    }
    // A header bid above the floor wins the unit's load unless one of the networks here pays more; it draws nothing.
    if (bid && bid->ecpm >= floor && (!priced || bid->ecpm >= ecpm)) {
        // With no floor, a bid of 9 beats a table price of 4 and earns 9 / 1000 = 0.009 for the
        // impression. A tie goes to the bid, and a bid also rescues a load that found no fill.
        const AdInfo info{
            .adUnitId = adUnitId,
            .networkName = bid->network,
            .networkPlacement = bid->slotId,
            .creativeId = fmt::format("{}-{}", bid->id, nextImpression++),
            .revenue = bid->ecpm / kThousand,
            .latencyMilliseconds = static_cast<long long>((Time::Now(Clock::Real) - requestedAt) * kThousand)};
        // Stored before the listener is told, so `IsReady` already holds inside its callback.
        loaded.insert_or_assign({format, adUnitId}, info);
        Deliver([format, info](MediationListener& to) { to.OnAdLoaded(format, info); });
        co_return;
    }
    if (!priced) {
        Deliver([format, adUnitId, failure](MediationListener& to) { to.OnAdLoadFailed(format, adUnitId, failure); });
        co_return;
    }
    // Drawn only once the network's own ad has won, so a failed load or a winning bid takes
    // nothing further from the random stream. Neither list is empty here, as `priced` is set only
    // past that check.
    const auto network = settings.networks[random.Range(0, int(settings.networks.size()))];
    const auto creative = settings.creatives[random.Range(0, int(settings.creatives.size()))];
    // The running number sets apart two fills of one creative, such as "reef_chase-1" and
    // "reef_chase-2".
    AdInfo info{.adUnitId = adUnitId,
                .networkName = network,
                .networkPlacement = fmt::format("{}-{}", network, adUnitId),
                .creativeId = fmt::format("{}-{}", creative, nextImpression++),
                .revenue = ecpm / kThousand,
                .latencyMilliseconds = static_cast<long long>((Time::Now(Clock::Real) - requestedAt) * kThousand)};
    loaded.insert_or_assign({format, adUnitId}, info);
    Deliver([format, info](MediationListener& to) { to.OnAdLoaded(format, info); });
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    return loaded.contains({format, adUnitId});
}

void LocalAdNetwork::Show(AdFormat format, const std::string& adUnitId, std::string_view placement) {
    if (format == AdFormat::Banner) return ShowBanner(adUnitId);
    const auto found = loaded.find({format, adUnitId});
    if (found == loaded.end()) {
        Deliver([format, info = AdInfo{.adUnitId = adUnitId}](MediationListener& to) {
            to.OnAdDisplayFailed(format, info, {.code = kNotReady, .message = "No ad is loaded for this unit"});
        });
        return;
    }
    AdInfo info = found->second;
    info.placement = std::string(placement);
    // Taken out before playing is tried, so a show that fails uses the ad up too and the unit
    // needs a new load.
    loaded.erase(found);
    const auto fail = [&](int code, std::string message) {
        Deliver([format, info, code, message](MediationListener& to) {
            to.OnAdDisplayFailed(format, info, {.code = code, .message = message});
        });
    };
    if (random.Value() < settings.showFailure) return fail(kPlaybackFailed, "The video could not be played");
    const bool rewarded = format == AdFormat::Rewarded;
    // An interstitial cannot become closable later than its end: with 3 seconds to closable and a
    // 2 second video, it gets 2.
    const AdShowing showing{
        .format = format,
        .creativeId = info.creativeId,
        .networkName = info.networkName,
        .seconds = rewarded ? settings.rewardedSeconds : settings.interstitialSeconds,
        .closableAfter = rewarded ? 0 : std::min(settings.interstitialClosableAfter, settings.interstitialSeconds)};
    // The screen may answer long after `Show` has returned, so the callbacks copy `info` and are
    // tied to this object's life.
    AdScreenAnswers answers{.clicked = WhileAlive(this, [this, format, info] { Played(format, info, "clicked"); }),
                            .finished = WhileAlive(this, [this, format, info] { Played(format, info, "finished"); }),
                            .closed = WhileAlive(this, [this, format, info] { Played(format, info, "closed"); })};
    if (!screen || !screen->Play(showing, std::move(answers))) return fail(kNoScreen, "There is no screen to play on");
    // Both go in one delivery, so the listener hears of the display before the revenue with no
    // other call between them.
    Deliver([format, info](MediationListener& to) {
        to.OnAdDisplayed(format, info);
        to.OnRevenuePaid(format, info);
    });
}

void LocalAdNetwork::Played(AdFormat format, const AdInfo& info, std::string_view what) {
    if (what == "clicked") {
        Deliver([format, info](MediationListener& to) { to.OnAdClicked(format, info); });
    } else if (what == "finished") {
        // An interstitial that runs to its end reports nothing here; only a rewarded video has
        // something to grant.
        if (format == AdFormat::Rewarded) Deliver([info](MediationListener& to) { to.OnRewardReceived(info); });
    } else {
        Deliver([format, info](MediationListener& to) { to.OnAdHidden(format, info); });
    }
}

// The banner stays loaded while it is shown and hidden again; only destroying it lets the unit load another.

void LocalAdNetwork::CreateBanner(const std::string& adUnitId, std::string_view /*placement*/, bool /*adaptive*/) {
    // Only loads the ad. It appears once `Show` is called for the unit after the load has been
    // answered.
    Load(AdFormat::Banner, adUnitId);
}

void LocalAdNetwork::SetBannerBackground(const std::string& /*adUnitId*/, std::string_view colour) {
    // One colour serves all units, and a banner already on the strip keeps its own until it is
    // next shown.
    bannerBackground = std::string(colour);
}

void LocalAdNetwork::ShowBanner(const std::string& adUnitId) {
    const auto found = loaded.find({AdFormat::Banner, adUnitId});
    // Unlike a full-screen ad, a banner that cannot be shown reports no failure; the call just
    // does nothing.
    if (found == loaded.end() || (bannerShown && shownBanner == adUnitId) || !bannerScreen) return;
    const AdInfo info = found->second;
    const AdShowing showing{.format = AdFormat::Banner, .creativeId = info.creativeId, .networkName = info.networkName};
    if (!bannerScreen->ShowBanner(showing, bannerBackground, WhileAlive(this, [this, info] {
                                      Deliver(
                                          [info](MediationListener& to) { to.OnAdClicked(AdFormat::Banner, info); });
                                  }))) {
        return;
    }
    // Recorded only after the strip has accepted the banner. Each accepted show pays again, so
    // showing, hiding and showing earns twice.
    shownBanner = adUnitId;
    bannerShown = true;
    Deliver([info](MediationListener& to) { to.OnRevenuePaid(AdFormat::Banner, info); });
}

void LocalAdNetwork::HideBanner(const std::string& adUnitId) {
    // A unit can hide only its own banner, not one that another unit has on the strip.
    if (!bannerShown || shownBanner != adUnitId) return;
    bannerShown = false;
    shownBanner.clear();
    if (bannerScreen) bannerScreen->HideBanner();
}

void LocalAdNetwork::DestroyBanner(const std::string& adUnitId) {
    // Hidden first, as `HideBanner` needs the shown unit's name; erasing the ad then lets `Load`
    // accept the unit again.
    HideBanner(adUnitId);
    loaded.erase({AdFormat::Banner, adUnitId});
}

float LocalAdNetwork::AdaptiveBannerHeight() const {
    return kBannerHeightDp;
}

double LocalAdNetwork::EcpmOf(const std::string& adUnitId) const {
    const auto found = settings.ecpms.find(adUnitId);
    return found == settings.ecpms.end() ? settings.defaultEcpm : found->second;
}

double LocalAdNetwork::FillOf(const std::string& adUnitId) const {
    // A unit listed at 0.2 fills by that share even when the general `fill` is 0.9.
    const auto found = settings.fills.find(adUnitId);
    return found == settings.fills.end() ? settings.fill : found->second;
}

// Blocks the caller until the worker has run the call. A listener must therefore not reach
// `Deliver` again from inside its callback: the worker would wait for a call that only it can run.
void LocalAdNetwork::Deliver(std::function<void(MediationListener&)> call) {
    if (!listener) return;
    std::unique_lock lock(mutex);
    // Calls run in the order they were posted, so the third gets ticket 3 and its caller goes on
    // once `done` reaches 3.
    const std::uint64_t ticket = ++posted;
    calls.emplace_back([to = listener, call = std::move(call)] { call(*to); });
    // The worker and the waiting callers share one condition variable, so all are woken and each
    // tests its own condition.
    wake.notify_all();
    wake.wait(lock, [&] { return done >= ticket; });
}

void LocalAdNetwork::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [&] { return stopping || !calls.empty(); });
        // An empty queue here means the network is stopping. Calls still queued at that point are
        // run first.
        if (calls.empty()) return;
        std::function<void()> call = std::move(calls.front());
        calls.pop_front();
        // Released while the listener runs, so that its callback does not hold up whoever needs
        // the queue.
        lock.unlock();
        try {
            call();
        } catch (const std::exception& error) {
            Log::Error("The ad network's listener failed: {}", error.what());
        }
        lock.lock();
        // Counted even when the listener threw a standard exception, since the caller in `Deliver`
        // would otherwise wait for ever.
        ++done;
        wake.notify_all();
    }
}

}  // namespace zarv
