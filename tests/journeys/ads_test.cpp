/*
 * Plays the game through its ads: rewarded videos, an interstitial, a banner, a revenue milestone,
 * the personalised ads switch and the ids handed to the ad network. A test writes storage.json,
 * and where rules must be lifted ads.json, into the data folder before Start(), presses what is on
 * the screen, and reads the outcome from the overlay, the wallet, the local network or the
 * analytics log. Dropping the game and calling Start() again on the same folder makes a second run
 * that finds what the first one stored. The log outlives a restart too, so counts taken afterwards
 * cover both runs.
 */
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "game/ads/ad_banner.h"
#include "game/ads/ad_overlay.h"
#include "game/ads/vn_advertisement_manager.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "platform/ads/ad_services.h"
#include "platform/ads/local_ad_network.h"
#include "platform/publisher/publisher_core.h"
#include "support/journey.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr CurrencyType kPrize = CurrencyType::c_pearl;
constexpr double kPrizeAmount = 25;

class AdsJourney : public Journey {
protected:
    // Marks the tutorial as finished so that the game opens past it, and takes the balance last,
    // once a video is ready, so that nothing the start itself pays is mistaken for the prize.
    void StartWithAVideo() {
        dataFolder.Write("storage.json", R"({"Tutorial": {"IsFinished": true, "IsEventSent": true}})");
        Start();
        ASSERT_TRUE(game->RunUntil([] { return RAdManager::CheckIsRewardedAvailable(); }, 30));
        before = EconomyManager::GetCurrencyAmount(kPrize);
    }
    // The second argument is the reward: it adds 25 pearls whenever it is called, so the wallet
    // shows how often that happened. The half second gives the overlay time to come up.
    void AskForTheVideo() {
        ASSERT_TRUE(RAdManager::ShowRewarded(
            nullptr, [] { EconomyManager::IncreaseCurrency(kPrize, kPrizeAmount, "AdButtonFreeCurrency"); },
            RewardedName::tenSecOffer));
        Wait(0.5);
        ASSERT_TRUE(Overlay().IsPlaying());
    }
    // Looked up afresh at each call, so nothing points into a game that has been reset. An overlay
    // has to be in the scenes even with no ad on, as the tests ask it IsPlaying() then as well.
    static AdOverlay& Overlay() { return *FindInScenes<AdOverlay>(); }
    static double Prize() { return EconomyManager::GetCurrencyAmount(kPrize); }

    // Lives in the fixture and not in the game, so a balance from the first run can still be
    // compared after a restart.
    double before = 0;
};

TEST_F(AdsJourney, AVideoWatchedToItsEndPaysOnceAndThePaymentOutlivesAKill) {
    StartWithAVideo();
    AskForTheVideo();
    EXPECT_EQ(OnScreen("Skip")->text, "Skip");
    // About 8.5 seconds in, the film must still run, and at about 16.5 it must have ended, so its
    // length has to stay between the two.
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
    // Its revenue went to attribution under the placement it was asked for, and to the publisher's group.
    EXPECT_THAT(dataFolder.Read("analytics.jsonl"), HasSubstr(R"("ad_placement_item":"tenSecOffer")"));
    EXPECT_THAT(Analytics("group_ad_impression"), ElementsAre(HasSubstr(R"("format":"Rewarded")")));
    // A new player who has bought nothing and is at the start falls in two of the shipped segments.
    const auto* network = dynamic_cast<const LocalAdNetwork*>(&AdServices::Mediation());
    // With another kind of mediation the cast gives null, and the assertion stops the test before
    // the next line reads through it.
    ASSERT_TRUE(network);
    EXPECT_EQ(network->Segments(), (std::vector<MediationSegment>{{.id = 1, .values = {2}}, {.id = 2, .values = {1}}}));

    // Killed before the game's next save: no quit, no hooks.
    game.reset();
    Start();
    EXPECT_EQ(Prize(), before + kPrizeAmount);
}

TEST_F(AdsJourney, AVideoSkippedPaysNothingAndTheGameStandsStillWhileItPlays) {
    StartWithAVideo();
    AskForTheVideo();
    // The game's clock stands at 0 while the ad is up, yet the film still reaches its end, so the
    // overlay cannot depend on scaled time.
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
    // Closing the upgrades is what brings up an interstitial. The last half second lets it appear,
    // and its own button is called Close too, so the next Press("Close") after that goes to the
    // ad.
    const auto closeUpgrades = [&] {
        Press("OpenUpgrades");
        Wait(0.5);
        Press("Close");
        Wait(0.5);
    };
    dataFolder.Write("storage.json", R"({"Tutorial": {"IsFinished": true, "IsEventSent": true}})");
    // As shipped, a new player meets none.
    Start();
    // Waits for a loaded ad first, so that the refusal below comes from the rules and not from
    // having nothing to show.
    ASSERT_TRUE(game->RunUntil([] { return RAdManager::CheckIsInterstitialAvailable(); }, 30));
    closeUpgrades();
    EXPECT_FALSE(Overlay().IsPlaying());
    EXPECT_THAT(Analytics("ads_interstitial_rule_check"), ElementsAre(HasSubstr("FirstDelayLock")));

    game.reset();
    dataFolder.Write("ads.json", R"({"plarvok_ads_first_interstitial_delay": 0,
                                     "plarvok_ads_interstitial_first_level_to_display": -1})");
    // Has to be set before Start(). The first run's storage stays in place, so the same player
    // meets the interstitial under changed rules.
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

TEST_F(AdsJourney, ABannerSwitchedOnStandsAtTheFootWithTheHudLiftedClearOfIt) {
    dataFolder.Write("storage.json", R"({"Tutorial": {"IsFinished": true, "IsEventSent": true}})");
    // As shipped, there is none.
    Start();
    Wait(30);
    EXPECT_FALSE(FindInScenes<AdBanner>()->IsShowing());
    EXPECT_FALSE(OnScreen("AdMark"));

    game.reset();
    dataFolder.Write("ads.json", R"({"plarvok_banner_enabled": true, "plarvok_ads_first_banner_delay": 0})");
    options.remoteConfig = dataFolder.Path() / "ads.json";
    Start();
    ASSERT_TRUE(game->RunUntil([] { return FindInScenes<AdBanner>()->IsShowing(); }, 60));
    Wait(1);
    const std::optional<ScreenItem> strip = OnScreen("Strip/Back");
    ASSERT_TRUE(strip);
    EXPECT_THAT(Analytics("ads_banner_rule_check"), ElementsAre(HasSubstr("Allowed")));
    for (const ScreenItem& item : QueryScreen()) {
        const Canvas* canvas = item.object->FindInParents<Canvas>();
        // Labels in the world may pass behind the banner, and the banner's own parts and the
        // overlay are not HUD, so none of them has to keep clear.
        if (!canvas || canvas->IsInWorld() || item.path.find("AdBanner") != std::string::npos) continue;
        if (item.path.find("AdOverlay") != std::string::npos) continue;
        // Pixel rows count downwards, so an item's max.y is its lower edge. With the strip's top
        // at 900, an item ending at 900.5 passes as rounding and one ending at 901 fails.
        EXPECT_LE(item.pixels.max.y, strip->pixels.min.y + 0.5f) << item.path << " is drawn under the banner";
    }
    Press("Strip/Card");
    Wait(0.5);
    EXPECT_THAT(Analytics("OnAdClickedEvent"), testing::SizeIs(1));
}

TEST_F(AdsJourney, ARevenueMilestoneIsReportedOnceAcrossVideosAndRuns) {
    // Counts how often the token was sent to attribution, by searching the whole log and going on
    // one character after each hit.
    const auto tokens = [&](std::string_view token) {
        const std::string all = dataFolder.Read("analytics.jsonl");
        const std::string key = fmt::format(R"("attribution":"{}")", token);
        int count = 0;
        for (std::size_t at = all.find(key); at != std::string::npos; at = all.find(key, at + 1)) ++count;
        return count;
    };
    const auto watch = [&] {
        ASSERT_TRUE(game->RunUntil([] { return RAdManager::CheckIsRewardedAvailable(); }, 60));
        AskForTheVideo();
        Wait(16);
        Press("Close");
        Wait(0.5);
    };
    StartWithAVideo();
    // A rewarded video earns 1.2 cents here, so the fifth passes the first milestone, 5 cents.
    for (int video = 0; video < 6; ++video) watch();
    // Four videos come to 4.8 cents and five to 6. The sixth, at 7.2, is there to show that a
    // milestone already passed is not reported again.
    EXPECT_THAT(Analytics("ltv_reached"), ElementsAre(HasSubstr(R"("Rev_0.05":0.05)")));
    EXPECT_EQ(tokens("q7vx2m"), 1);

    game.reset();
    Start();
    watch();
    EXPECT_THAT(Analytics("ltv_reached"), testing::SizeIs(1)) << "reported once per player";
    EXPECT_EQ(tokens("q7vx2m"), 1);
}

TEST_F(AdsJourney, ThePersonalisedAdsSwitchTellsTheAdNetworkAtOnceAndIsKeptForTheNextStart) {
    StartWithAVideo();
    LocalAdNetwork& network = *AdServices::Local();
    EXPECT_FALSE(network.HasUserConsent()) << "nothing is said for the player before they choose";
    Press("SettingsButton");
    Wait(1);
    const std::optional<ScreenItem> row = OnScreen("PersonalisedAds/Toggle");
    ASSERT_TRUE(row);
    const Toggle& toggle = *row->object->Find<Toggle>();
    // The switch stands on although the network has been told nothing: its default position is not
    // passed on as the player's choice.
    EXPECT_TRUE(toggle.IsOn());
    Press("PersonalisedAds/Toggle");
    Wait(0.5);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(network.HasUserConsent(), false);
    EXPECT_EQ(network.DoNotSell(), true);

    // Killed before the game's next save: the choice was kept as it was made.
    game.reset();
    Start();
    // Asked before the settings are opened, so the stored choice has to reach the network during
    // the start and not when the switch is built.
    EXPECT_EQ(AdServices::Local()->HasUserConsent(), false);
    EXPECT_EQ(AdServices::Local()->DoNotSell(), true);
    Press("SettingsButton");
    Wait(1);
    const std::optional<ScreenItem> again = OnScreen("PersonalisedAds/Toggle");
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->object->Find<Toggle>()->IsOn());
}

TEST_F(AdsJourney, TheGameStartsItsAnalyticsAndGivesTheAdNetworkThePlayersIdTheSameOnEveryRun) {
    StartWithAVideo();
    const std::vector<std::string> first = Analytics("quillmor_firebase_user_id");
    ASSERT_THAT(first, ElementsAre(HasSubstr(R"("firebaseId":")")));
    const std::optional<std::string> userId = AdServices::Local()->UserId();
    ASSERT_TRUE(userId);
    EXPECT_THAT(*userId, testing::StartsWith(PublisherCore::UserId() + "|"));
    // The id is the publisher's, a bar and a further part. The 1 stands for the bar, so the size
    // must exceed both for that part not to be empty.
    EXPECT_GT(userId->size(), PublisherCore::UserId().size() + 1) << "with the attribution's device id";
    Wait(30);
    EXPECT_THAT(Analytics("quillmor_firebase_user_id"), testing::SizeIs(1)) << "told once a run";

    game.reset();
    Start();
    ASSERT_TRUE(game->RunUntil([] { return AdServices::Local()->UserId().has_value(); }, 30));
    EXPECT_EQ(AdServices::Local()->UserId(), userId) << "the ids are the installation's";
    const std::vector<std::string> both = Analytics("quillmor_firebase_user_id");
    ASSERT_THAT(both, testing::SizeIs(2));
    // Compares the id alone, since the rest of the two lines may differ from run to run.
    const auto id = [](const std::string& line) { return Json::parse(line)["params"]["firebaseId"]; };
    EXPECT_EQ(id(both[0]), id(both[1]));
}

}  // namespace
}  // namespace zarv
