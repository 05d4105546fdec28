/*
 * Starts the analytics SDK and the ad mediation, and tells the game when each stage is done.
 * StartMediation passes on the player's privacy choices, the tier units and the segments before it
 * initializes the mediation, and runs the wait for the user id beside it. Answers that may come on
 * other threads are moved to the main thread, with a check that the owner is still alive before
 * they touch anything. Both routines wait frame by frame, so they hold up nothing else.
 */
#include "game/ads/mediation_start.h"

#include <memory>

#include "engine/async/wait.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/ads/ad_request_path.h"
#include "game/ads/segment_targeting.h"
#include "game/ads/vn_advertisement_manager.h"
#include "platform/ads/ad_privacy.h"
#include "platform/ads/ad_services.h"
#include "platform/publisher/analytics_sdk.h"
#include "platform/publisher/publisher_core.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

// Initialize answers later through AnalyticsStarted, so the user id, the crash key and the consent
// are set without waiting for it. With no adapter the method logs that and leaves the rest out.
void MediationStart::StartAnalytics() const {
    PublisherLog& log = PublisherServices::Diagnostics();
    AnalyticsSdkAdapter* analytics = PublisherCore::Analytics();
    if (!analytics) {
        log.Info("VNADS-EVENTS", "The analytics adapter is missing, so analytics were not started");
        return;
    }
    // The SDK may answer on a thread of its own.
    analytics->Initialize([started = WhileAlive(&owner, [this] { AnalyticsStarted(); })] {
        VNAdvertisementManager::ExecuteOnMainThread(started);
    });
    if (const std::string userId = PublisherCore::UserId(); !userId.empty()) analytics->SetCrashUserId(userId);
    if (const std::string tag = PublisherServices::Config().UserTag(); !tag.empty()) log.SetCrashKey("user_tag", tag);
    // The player's data consent is the one the ads ask for; this game asks nothing of crash reports, which keep
    // the platform's default.
    if (ads::Remote().GetBool("consent_mode_v2_enabled", false)) {
        // An undecided player has no value here, and then nothing is sent, which is not the same
        // as sending a refusal.
        if (const std::optional<bool> consent = AdPrivacy::Get().DataConsent()) analytics->SetConsent(*consent);
    }
}

void MediationStart::AnalyticsStarted() const {
    AnalyticsSdkAdapter* analytics = PublisherCore::Analytics();
    if (!analytics) return;
    Log::Info("[VNADS-EVENTS] The analytics SDK has started");
    VNAdvertisementManager::OnAnalyticsSdkInitialized.Invoke();
    analytics->SetCollectionEnabled(true);
    // The id may arrive after the owner has gone. The handle is therefore checked when the queued
    // work runs on the main thread, not when the answer comes in. An empty id is not reported.
    analytics->GetInstanceId([handle = owner.GetHandle()](std::string id) {
        VNAdvertisementManager::ExecuteOnMainThread([handle, id = std::move(id)] {
            if (!handle.Alive() || id.empty()) return;
            ads::SendPublisherEvent("quillmor_firebase_user_id", AnalyticsService::kNoLevel, {{"firebaseId", id}});
            Log::Info("[VNADS-EVENTS] The analytics instance id is {}", id);
        });
    });
}

// Both early returns come before any change of state. A call made while ads are disabled thus
// leaves a later call free to start the mediation.
void MediationStart::StartMediation(const std::string& sdkKey) {
    if (ads::Remote().GetBool("ads_disabled", false)) {
        Log::Info("[MEDIATION] Ads are disabled via config");
        return;
    }
    if (hasInitMediationStarted) {
        Log::Info("[MEDIATION] Mediation initialization already started");
        return;
    }
    AdPrivacy& privacy = AdPrivacy::Get();
    const std::optional<bool> consent = privacy.DataConsent();
    Log::Info("[MEDIATION] Starting mediation initialization with consent: {}",
              consent ? (*consent ? "granted" : "denied") : "undecided");
    // From here on a second call returns early, which also keeps the two privacy handlers below
    // from being added twice.
    hasInitMediationStarted = true;
    state.isMediationInitialized = false;
    AdMediation& mediation = AdServices::Mediation();
    // The player's choices reach the mediation before it starts, and each change as it is made.
    if (consent) mediation.SetHasUserConsent(*consent);
    // The player is asked whether a sale is accepted, while the mediation wants the opposite: an
    // accepted sale sends false, a refused one true. Without an answer nothing is sent.
    if (const std::optional<bool> sale = privacy.SaleAccepted()) mediation.SetDoNotSell(!*sale);
    AdPrivacy::OnDataConsentChanged.Add(&owner, [](bool accepted) {
        Log::Info("[MEDIATION] Data consent changed: {}", accepted);
        AdServices::Mediation().SetHasUserConsent(accepted);
    });
    AdPrivacy::OnPrivacyOptOutChanged.Add(&owner, [](bool accepted) {
        Log::Info("[MEDIATION] Privacy opt-out changed: {}", accepted);
        AdServices::Mediation().SetDoNotSell(!accepted);
    });
    if (state.isBidFloorEnabled) {
        if (state.interstitial.TierUnits().Any()) {
            mediation.SetExtraParameter(
                "disable_b2b_ad_unit_ids",
                fmt::format("{},{},{}", state.interstitial.TierUnits().high, state.interstitial.TierUnits().mid,
                            state.interstitial.TierUnits().normal));
        }
        if (state.rewarded.TierUnits().Any()) {
            mediation.SetExtraParameter("disable_b2b_ad_unit_ids",
                                        fmt::format("{},{},{}", state.rewarded.TierUnits().high,
                                                    state.rewarded.TierUnits().mid, state.rewarded.TierUnits().normal));
        }
    }
    requests.StartHeaderBidding();
    // This runs alongside the start, because the attribution id can take any number of frames and
    // the mediation does not wait for it.
    owner.Run(UserIdRoutine());
    SegmentTargeting::Apply(ads::Remote().GetText("segments", ""), SegmentTargeting::PlayerContext(), mediation);
    attached = true;
    // Initialization comes last, so that the consent, the extra parameters and the segments set
    // above are in place when the mediation starts.
    mediation.Initialize(sdkKey, listener);
}

// Waits with no time limit until there is an attribution id, then joins both ids with a bar, as in
// "u1|a9". Without an attribution adapter the id would never come, so the routine ends at once.
Task<> MediationStart::UserIdRoutine() {
    if (!PublisherCore::Attribution()) co_return;
    std::string attributionId;
    while ((attributionId = PublisherCore::AttributionId()).empty()) co_await NextFrame();
    AdServices::Mediation().SetUserId(fmt::format("{}|{}", PublisherCore::UserId(), attributionId));
}

// Holds the initialized event back until the device id is there or the timeout has passed, 1
// second by default. The event goes out in either case, and at once when there is no attribution
// adapter.
Task<> MediationStart::InitializedEventRoutine() const {
    if (AttributionAdapter* attribution = PublisherCore::Attribution()) {
        const double timeout = ads::Remote().GetDouble("adjust_adid_timeout", 1);
        // The answer may come on the attribution's own thread, and is kept on the main one.
        const auto deviceId = std::make_shared<std::string>();
        attribution->GetDeviceId([deviceId, handle = owner.GetHandle()](std::string id) {
            VNAdvertisementManager::ExecuteOnMainThread([deviceId, handle, id = std::move(id)] {
                if (handle.Alive()) *deviceId = id;
            });
        });
        double waited = 0;
        while (deviceId->empty() && waited < timeout) {
            co_await NextFrame();
            // Unscaled time keeps the timeout in real seconds, even while the game is paused or
            // slowed by its time scale.
            waited += Time::Delta(Clock::Unscaled);
        }
        if (deviceId->empty()) Log::Error("[VNADS-EVENTS] ADID fetch timed out after {} seconds", timeout);
    }
    ads::SendPublisherEvent("OnSdkInitializedEvent", AnalyticsService::kNoLevel);
    VNAdvertisementManager::OnVantorAdsSdkInitializedEvent.Invoke();
}

}  // namespace zarv
