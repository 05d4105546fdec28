#pragma once

#include <string>

namespace zarv {

class Fields;

/// The ad units and the mediation key: settings of the content, never of the code. An empty entry switches off what
/// needs it: a chain slot, a test tier, or a header-bidding slot.
struct VantorAdUnitIds {
    std::string AppKey;
    std::string BannerAdUnitAndroid, InterstitialAdUnitAndroid, RewardedAdUnitAndroid;
    std::string InterstitialHighAdUnitAndroid, InterstitialMidAdUnitAndroid, InterstitialNormalAdUnitAndroid;
    std::string RewardedHighAdUnitAndroid, RewardedMidAdUnitAndroid, RewardedNormalAdUnitAndroid;
    std::string TestInterstitialHighAdUnitAndroid, TestInterstitialMidAdUnitAndroid,
        TestInterstitialNormalAdUnitAndroid;
    std::string TestRewardedHighAdUnitAndroid, TestRewardedMidAdUnitAndroid, TestRewardedNormalAdUnitAndroid;
    std::string PostbidInterstitialAndroidAdunitA, PostbidInterstitialAndroidAdunitB, PostbidInterstitialAndroidAdunitC;
    std::string PostbidRewardedAndroidAdunitA, PostbidRewardedAndroidAdunitB, PostbidRewardedAndroidAdunitC;
    std::string HeaderBiddingAppIdAndroid, HeaderBiddingBannerSlotIdAndroid,
        HeaderBiddingInterstitialVideoSlotIdAndroid, HeaderBiddingRewardedVideoSlotIdAndroid;

    void Describe(Fields& fields);
};

}  // namespace zarv
