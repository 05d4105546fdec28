#include "platform/publisher/publisher_core.h"

#include <vector>

#include "engine/core/engine_prefs.h"
#include "engine/core/static.h"

namespace zarv {

namespace {

constexpr std::string_view kInterstitialCountKey = "publisher_interstitial_count";
constexpr std::string_view kRewardedCountKey = "publisher_rewarded_count";

Static<std::vector<std::shared_ptr<RevenueAdapter>>> revenueAdapters;
Static<std::vector<std::shared_ptr<AdsAdapter>>> adsAdapters;

void Count(std::string_view key) {
    EnginePrefs::SetInt(key, EnginePrefs::GetInt(key, 0) + 1);
}

}  // namespace

void PublisherCore::AddAdapter(std::shared_ptr<RevenueAdapter> adapter) {
    if (adapter) revenueAdapters->push_back(std::move(adapter));
}

void PublisherCore::AddAdapter(std::shared_ptr<AdsAdapter> adapter) {
    if (adapter) adsAdapters->push_back(std::move(adapter));
}

int PublisherCore::AdapterCount() {
    return static_cast<int>(revenueAdapters->size() + adsAdapters->size());
}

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
