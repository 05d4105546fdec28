/*
 * Binds the mediation key and the ad unit ids to named entries, so that a Fields object can reach
 * every string of the struct by its key. This one walk is all the logic the struct has. Nothing is
 * checked or defaulted on the way, so an entry left empty stays empty and the code that uses the
 * unit has to deal with that.
 */
#include "game/ads/ad_unit_ids.h"

#include "engine/core/fields.h"

namespace zarv {

// Every member is listed under a key spelled exactly as the member is. A string added to the
// struct stays unknown to Fields until it gets a pair here, and a renamed key no longer matches
// content written under the old one.
void VantorAdUnitIds::Describe(Fields& fields) {
    // Each call gives back something that can be called again, so the whole list is one
    // expression. All members are strings, so a key paired with the wrong member still compiles.
    fields("AppKey", AppKey)("BannerAdUnitAndroid", BannerAdUnitAndroid)(
        "InterstitialAdUnitAndroid", InterstitialAdUnitAndroid)("RewardedAdUnitAndroid", RewardedAdUnitAndroid)(
        "InterstitialHighAdUnitAndroid", InterstitialHighAdUnitAndroid)(
        "InterstitialMidAdUnitAndroid", InterstitialMidAdUnitAndroid)("InterstitialNormalAdUnitAndroid",
                                                                      InterstitialNormalAdUnitAndroid)(
        "RewardedHighAdUnitAndroid", RewardedHighAdUnitAndroid)("RewardedMidAdUnitAndroid", RewardedMidAdUnitAndroid)(
        "RewardedNormalAdUnitAndroid", RewardedNormalAdUnitAndroid)(
        "TestInterstitialHighAdUnitAndroid", TestInterstitialHighAdUnitAndroid)("TestInterstitialMidAdUnitAndroid",
                                                                                TestInterstitialMidAdUnitAndroid)(
        "TestInterstitialNormalAdUnitAndroid", TestInterstitialNormalAdUnitAndroid)("TestRewardedHighAdUnitAndroid",
                                                                                    TestRewardedHighAdUnitAndroid)(
        "TestRewardedMidAdUnitAndroid", TestRewardedMidAdUnitAndroid)("TestRewardedNormalAdUnitAndroid",
                                                                      TestRewardedNormalAdUnitAndroid)(
        "PostbidInterstitialAndroidAdunitA", PostbidInterstitialAndroidAdunitA)("PostbidInterstitialAndroidAdunitB",
                                                                                PostbidInterstitialAndroidAdunitB)(
        "PostbidInterstitialAndroidAdunitC", PostbidInterstitialAndroidAdunitC)("PostbidRewardedAndroidAdunitA",
                                                                                PostbidRewardedAndroidAdunitA)(
        "PostbidRewardedAndroidAdunitB", PostbidRewardedAndroidAdunitB)("PostbidRewardedAndroidAdunitC",
                                                                        PostbidRewardedAndroidAdunitC)(
        "HeaderBiddingAppIdAndroid", HeaderBiddingAppIdAndroid)("HeaderBiddingBannerSlotIdAndroid",
                                                                HeaderBiddingBannerSlotIdAndroid)(
        "HeaderBiddingInterstitialVideoSlotIdAndroid", HeaderBiddingInterstitialVideoSlotIdAndroid)(
        "HeaderBiddingRewardedVideoSlotIdAndroid", HeaderBiddingRewardedVideoSlotIdAndroid);
}

}  // namespace zarv
