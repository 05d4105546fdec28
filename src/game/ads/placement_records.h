#pragma once

#include <string>
#include <string_view>

namespace zarv {

struct Ilrd;

/// How the placement of an ad ended: nothing yet, shown, not loaded, or not shown.
enum class InterstitialAdResult { None = -1, Success = 0, LoadFailed = 1, ShowFailed = 2 };
enum class RewardedAdResult { None = -1, Success = 0, LoadFailed = 1, ShowFailed = 2 };

namespace InterstitialAdEventType {
inline constexpr std::string_view ShowCalled = "ad_placement_interstitial_ad_show_called";
inline constexpr std::string_view ShowFailed = "ad_placement_interstitial_ad_show_failed";
inline constexpr std::string_view Closed = "ad_placement_interstitial_ad_closed";
inline constexpr std::string_view Impression = "ad_placement_interstitial_ad_impression";
}  // namespace InterstitialAdEventType

namespace RewardedAdEventType {
inline constexpr std::string_view Tapped = "ad_placement_rewarded_ad_tapped";
inline constexpr std::string_view ShowFailed = "ad_placement_rewarded_ad_show_failed";
inline constexpr std::string_view Skipped = "ad_placement_rewarded_ad_skipped";
inline constexpr std::string_view Impression = "ad_placement_rewarded_ad_impression";
}  // namespace RewardedAdEventType

/// The steps that an interstitial's and a rewarded video's placement records take alike, each with its format's
/// event: the show failed, and the impression.
template <typename Record, typename Result, std::string_view const& ShowFailedEvent,
          std::string_view const& ImpressionEvent>
struct PlacementSteps {
    Record& VideoFailedToPlay() { return Step("VideoFailedToPlay", ShowFailedEvent, Result::ShowFailed, true); }
    Record& Impression() { return Step("Impression", ImpressionEvent, Result::Success, false); }

private:
    /// Stands the record at the event with how it went, and logs the step; one that fires also sends the event.
    Record& Step(std::string_view step, std::string_view event, Result outcome, bool fire) {
        auto& record = static_cast<Record&>(*this);
        record.eventType = event;
        record.result = outcome;
        return record.Note(step, fire);
    }
};

/// A new ad's id: a time-ordered text of 26 letters and digits, its first ten the publisher's clock.
std::string NewAdUuid();

/// Follows the current interstitial from its request to its close, and tells the publisher where it was placed and
/// how it ended. Each step logs the record; those that fire also send the publisher's placement event.
struct VantorInterstitialAd : PlacementSteps<VantorInterstitialAd, InterstitialAdResult,
                                             InterstitialAdEventType::ShowFailed, InterstitialAdEventType::Impression> {
    static constexpr std::string_view Tag = "VantorInterstitialAd";

    std::string source;
    std::string adUuid;
    /// The creative, the network and the placement of the ad that loaded, joined by "|".
    std::string mediationInfo;
    std::string eventType;
    InterstitialAdResult result = InterstitialAdResult::None;

    /// A fresh record, with a new ad uuid.
    static VantorInterstitialAd RefreshAd();
    VantorInterstitialAd& ShowCalled(std::string_view sourceText);
    VantorInterstitialAd& VideoAdReady(const Ilrd& record);
    VantorInterstitialAd& VideoFailedToLoad();
    VantorInterstitialAd& VideoShown();
    VantorInterstitialAd& VideoClosed();

private:
    friend PlacementSteps;
    VantorInterstitialAd& Note(std::string_view step, bool fire);
};

/// The same for the current rewarded video, which also knows what it was asked for.
struct VantorRewardedAd : PlacementSteps<VantorRewardedAd, RewardedAdResult, RewardedAdEventType::ShowFailed,
                                         RewardedAdEventType::Impression> {
    static constexpr std::string_view Tag = "VantorRewardedAd";

    std::string category, source, item;
    std::string adUuid;
    std::string mediationInfo;
    std::string eventType;
    RewardedAdResult result = RewardedAdResult::None;

    static VantorRewardedAd RefreshAd();
    VantorRewardedAd& ShowTapped(std::string_view categoryText, std::string_view sourceText, std::string_view itemText);
    VantorRewardedAd& VideoShown(const Ilrd& record);
    VantorRewardedAd& VideoSkipped();

private:
    friend PlacementSteps;
    VantorRewardedAd& Note(std::string_view step, bool fire);
};

}  // namespace zarv
