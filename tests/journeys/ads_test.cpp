#include "game/ads/ad_overlay.h"
#include "game/ads/vn_advertisement_manager.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "support/journey.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr CurrencyType kPrize = CurrencyType::c_pearl;
constexpr double kPrizeAmount = 25;

class AdsJourney : public Journey {
protected:
    void StartWithAVideo() {
        dataFolder.Write("storage.json", R"({"Tutorial": {"IsFinished": true, "IsEventSent": true}})");
        Start();
        ASSERT_TRUE(game->RunUntil([] { return RAdManager::CheckIsRewardedAvailable(); }, 30));
        before = EconomyManager::GetCurrencyAmount(kPrize);
    }
    void AskForTheVideo() {
        ASSERT_TRUE(RAdManager::ShowRewarded(
            nullptr, [] { EconomyManager::IncreaseCurrency(kPrize, kPrizeAmount, "AdButtonFreeCurrency"); },
            RewardedName::tenSecOffer));
        Wait(0.5);
        ASSERT_TRUE(Overlay().IsPlaying());
    }
    static AdOverlay& Overlay() { return *FindInScenes<AdOverlay>(); }
    static double Prize() { return EconomyManager::GetCurrencyAmount(kPrize); }

    double before = 0;
};

TEST_F(AdsJourney, AVideoWatchedToItsEndPaysOnceAndThePaymentOutlivesAKill) {
    StartWithAVideo();
    AskForTheVideo();
    EXPECT_EQ(OnScreen("Skip")->text, "Skip");
    Wait(8);
    EXPECT_EQ(Prize(), before) << "nothing is paid while the film runs";
    Wait(8);
    EXPECT_TRUE(OnScreen("Reward earned!"));
    Press("Close");
    Wait(0.5);
    EXPECT_FALSE(Overlay().IsPlaying());
    EXPECT_EQ(Prize(), before + kPrizeAmount);
    Wait(30);
    EXPECT_EQ(Prize(), before + kPrizeAmount) << "paid once";
    EXPECT_THAT(Analytics("ad_impression"), testing::SizeIs(1));

    // Killed before the game's next save: no quit, no hooks.
    game.reset();
    Start();
    EXPECT_EQ(Prize(), before + kPrizeAmount);
}

TEST_F(AdsJourney, AVideoSkippedPaysNothingAndTheGameStandsStillWhileItPlays) {
    StartWithAVideo();
    AskForTheVideo();
    EXPECT_EQ(Time::Scale(), 0.f);
    Press("Mute");
    EXPECT_TRUE(Overlay().IsMuted());
    Wait(3);
    Press("Skip");
    Wait(0.5);
    EXPECT_FALSE(Overlay().IsPlaying());
    EXPECT_EQ(Time::Scale(), 1.f);
    Wait(5);
    EXPECT_EQ(Prize(), before);
}

TEST_F(AdsJourney, AnInterstitialComesAsTheUpgradesCloseOnlyWhereTheRulesAllowIt) {
    const auto closeUpgrades = [&] {
        Press("OpenUpgrades");
        Wait(0.5);
        Press("Close");
        Wait(0.5);
    };
    dataFolder.Write("storage.json", R"({"Tutorial": {"IsFinished": true, "IsEventSent": true}})");
    // As shipped, a new player meets none.
    Start();
    ASSERT_TRUE(game->RunUntil([] { return RAdManager::CheckIsInterstitialAvailable(); }, 30));
    closeUpgrades();
    EXPECT_FALSE(Overlay().IsPlaying());
    EXPECT_THAT(Analytics("ads_interstitial_rule_check"), ElementsAre(HasSubstr("FirstDelayLock")));

    game.reset();
    dataFolder.Write("ads.json", R"({"plarvok_ads_first_interstitial_delay": 0,
                                     "plarvok_ads_interstitial_first_level_to_display": -1})");
    options.remoteConfig = dataFolder.Path() / "ads.json";
    Start();
    ASSERT_TRUE(game->RunUntil([] { return RAdManager::CheckIsInterstitialAvailable(); }, 30));
    closeUpgrades();
    ASSERT_TRUE(Overlay().IsPlaying());
    EXPECT_FALSE(OnScreen("Close")) << "an interstitial is watched for a moment first";
    Wait(3);
    Press("Close");
    Wait(0.5);
    EXPECT_FALSE(Overlay().IsPlaying());

    ASSERT_TRUE(game->RunUntil([] { return RAdManager::CheckIsInterstitialAvailable(); }, 30));
    closeUpgrades();
    EXPECT_FALSE(Overlay().IsPlaying()) << "four minutes go by between two";
    Wait(240);
    closeUpgrades();
    EXPECT_TRUE(Overlay().IsPlaying());
}

}  // namespace
}  // namespace zarv
