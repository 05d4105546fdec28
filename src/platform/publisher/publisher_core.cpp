/*
 * Holds the registered adapters for the whole program and passes the publisher's calls on to them.
 * Revenue and ads adapters gather in lists that are called in the order of registration, while
 * analytics and attribution have one replaceable slot each. Only the attribution id is guarded by
 * a mutex; the lists and slots are not. The ad counts live in `EnginePrefs`, not here.
 */
#include "platform/publisher/publisher_core.h"

#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/core/engine_prefs.h"
#include "engine/core/static.h"
#include "platform/publisher/request_base.h"

namespace zarv {

namespace {

constexpr std::string_view kInterstitialCountKey = "publisher_interstitial_count";
constexpr std::string_view kRewardedCountKey = "publisher_rewarded_count";

Static<std::vector<std::shared_ptr<RevenueAdapter>>> revenueAdapters;
Static<std::vector<std::shared_ptr<AdsAdapter>>> adsAdapters;
Static<std::shared_ptr<AnalyticsSdkAdapter>> analyticsAdapter;
Static<std::shared_ptr<AttributionAdapter>> attributionAdapter;

/// The attribution id may come on the attribution's own thread.
struct AttributionIdSlot {
    std::mutex mutex;
    std::string id;
    /// Counts the adapters asked, so that only the last one's answer counts.
    std::uint64_t asks = 0;
};
Static<AttributionIdSlot> attributionId;

// A key that was never stored counts from 0, so the first call stores 1.
void Count(std::string_view key) {
    EnginePrefs::SetInt(key, EnginePrefs::GetInt(key, 0) + 1);
}

}  // namespace

// Null is dropped here, which lets the loops below call each entry unchecked. An adapter added
// twice is called twice.
void PublisherCore::AddAdapter(std::shared_ptr<RevenueAdapter> adapter) {
    if (adapter) revenueAdapters->push_back(std::move(adapter));
}

void PublisherCore::AddAdapter(std::shared_ptr<AdsAdapter> adapter) {
    if (adapter) adsAdapters->push_back(std::move(adapter));
}

// Leaves out the analytics and attribution adapters.
int PublisherCore::AdapterCount() {
    return static_cast<int>(revenueAdapters->size() + adsAdapters->size());
}

void PublisherCore::SetAnalyticsAdapter(std::shared_ptr<AnalyticsSdkAdapter> adapter) {
    *analyticsAdapter = std::move(adapter);
}

void PublisherCore::SetAttributionAdapter(std::shared_ptr<AttributionAdapter> adapter) {
    std::uint64_t asked = 0;
    {
        // Clearing the id and raising the count under one lock leaves no gap for a late answer: if
        // the first adapter asked as 1 and the second as 2, an answer carrying 1 no longer
        // matches. The lock ends before `GetDeviceId` is called, because a callback that runs at
        // once on this thread would otherwise lock the same mutex again.
        const std::scoped_lock lock(attributionId->mutex);
        attributionId->id.clear();
        asked = ++attributionId->asks;
    }
    *attributionAdapter = std::move(adapter);
    // Setting null still clears the id and voids a pending answer.
    if (!*attributionAdapter) return;
    // An answer to an adapter that has since been replaced is dropped.
    (*attributionAdapter)->GetDeviceId([asked](std::string id) {
        const std::scoped_lock lock(attributionId->mutex);
        if (attributionId->asks == asked) attributionId->id = std::move(id);
    });
}

// The pointer doesn't own the adapter, so fetch it anew rather than keep it across a
// `SetAnalyticsAdapter` call.
AnalyticsSdkAdapter* PublisherCore::Analytics() {
    return analyticsAdapter->get();
}

AttributionAdapter* PublisherCore::Attribution() {
    return attributionAdapter->get();
}

std::string PublisherCore::UserId() {
    return PublisherRequestBase::UserId();
}

std::string PublisherCore::AttributionId() {
    const std::scoped_lock lock(attributionId->mutex);
    // The copy is made while the lock is still held, so the caller's string can't change under it.
    return attributionId->id;
}

// An adapter must not register another revenue adapter from inside this call, since growing the
// list would invalidate the loop. The same holds for ads adapters in the loops below.
void PublisherCore::LogLtv(double revenue) {
    for (const auto& adapter : *revenueAdapters) adapter->LogLtv(revenue);
}

void PublisherCore::LogIapLtv(double revenue) {
    for (const auto& adapter : *revenueAdapters) adapter->LogIapLtv(revenue);
}

void PublisherCore::StartAdManagers() {
    for (const auto& adapter : *adsAdapters) adapter->StartAdManager();
}

void PublisherCore::TrackEvent(std::string_view name, const EventParams& params) {
    for (const auto& adapter : *adsAdapters) adapter->TrackEvent(name, params);
}

// The callback runs before this returns.
void PublisherCore::RequestStoreReview(std::function<void(bool)> shown) {
    if (shown) shown(false);
}

void PublisherCore::CountInterstitialShown() {
    Count(kInterstitialCountKey);
}

void PublisherCore::CountRewardedShown() {
    Count(kRewardedCountKey);
}

int PublisherCore::InterstitialCount() {
    return EnginePrefs::GetInt(kInterstitialCountKey, 0);
}

int PublisherCore::RewardedCount() {
    return EnginePrefs::GetInt(kRewardedCountKey, 0);
}

}  // namespace zarv
