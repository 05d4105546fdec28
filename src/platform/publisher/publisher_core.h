#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/event.h"
#include "platform/publisher/analytics_sdk.h"
#include "platform/publisher/event_params.h"

namespace zarv {

/// Counts what a player is worth to the game: the revenue of each ad impression and of each purchase.
class RevenueAdapter {
public:
    virtual ~RevenueAdapter() = default;
    /// US dollars.
    virtual void LogLtv(double revenue) = 0;
    virtual void LogIapLtv(double revenue) = 0;
};

/// Starts the game's ads for the publisher, and takes the publisher's events to the mediation.
class AdsAdapter {
public:
    virtual ~AdsAdapter() = default;
    virtual void StartAdManager() = 0;
    virtual void TrackEvent(std::string_view name, const EventParams& params) = 0;
};

/// The publisher's core: the adapters that the game's start-up hooks register, and the calls it hands to them. It
/// is up from the start of a run, and its adapters go with the run; with none, a call is dropped.
class PublisherCore {
public:
    /// The player finished a level of the publisher's counting.
    static inline Event<> OnLevelCompleted;

    static void AddAdapter(std::shared_ptr<RevenueAdapter> adapter);
    static void AddAdapter(std::shared_ptr<AdsAdapter> adapter);
    static int AdapterCount();
    /// The analytics and attribution adapters, either of which may be missing (null). The core asks the attribution
    /// for its device id at once, and keeps it as the attribution id when it comes.
    static void SetAnalyticsAdapter(std::shared_ptr<AnalyticsSdkAdapter> adapter);
    static void SetAttributionAdapter(std::shared_ptr<AttributionAdapter> adapter);
    static AnalyticsSdkAdapter* Analytics();
    static AttributionAdapter* Attribution();

    /// This installation's id with the publisher.
    static std::string UserId();
    /// The attribution's device id, empty until it has come. Safe from any thread.
    static std::string AttributionId();

    /// Each registered adapter in turn.
    static void LogLtv(double revenue);
    static void LogIapLtv(double revenue);
    /// Asks every ads adapter to start the game's ads, as the core does once it has started itself.
    static void StartAdManagers();
    static void TrackEvent(std::string_view name, const EventParams& params);

    /// Asks the store for its review prompt; this machine has no store, so it answers that none was shown.
    static void RequestStoreReview(std::function<void(bool)> shown);

    /// The publisher's own count of the ads shown over all runs, kept in the engine's key-value store.
    static void CountInterstitialShown();
    static void CountRewardedShown();
    static int InterstitialCount();
    static int RewardedCount();
};

}  // namespace zarv
