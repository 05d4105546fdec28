/*
 * Plays the timed prize through its HUD button, from the first offer to the payment, and checks
 * the wallet, the offer's state, the screen and the analytics on the way. The fixture's steps run
 * in order: AwaitTheFirstOffer records the offer and the balance, WatchTheOffer opens the panel
 * and starts the video, and SitThrough closes it once it has paid. Later checks compare the wallet
 * with that recorded balance. Further tests cover skipping, pausing, the daily limit and keys, and
 * the last measures the button's label in two window shapes.
 */
#include "engine/ui/screen_query.h"
#include "engine/ui/text.h"
#include "game/ads/ad_overlay.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"
#include "game/rewards/prize/rewarded_prize_system.h"
#include "game/rewards/prize/rewarded_want_more.h"
#include "support/player_test.h"

namespace zarv {
namespace {

using testing::SizeIs;

/// The shipped timed prize, past the tutorial, with nothing eaten yet: its first offer comes after three minutes of
/// play and a countdown of twenty seconds, and lasts ten.
class TimedPrizeJourney : public PlayerTest {
protected:
    static RewardedPrizeSystem& Prize() { return *FindInScenes<RewardedPrizeSystem>(Search::IncludeInactive); }
    static bool Offered() { return OnScreen("TimedPrizeButton").has_value(); }
    static double Owned(CurrencyType type) { return EconomyManager::GetCurrencyAmount(type); }
    static AdOverlay& Overlay() { return *FindInScenes<AdOverlay>(); }

    void AwaitTheFirstOffer() {
        // An ad has to be ready first, since the steps that follow open a video.
        ASSERT_TRUE(game->RunUntil([] { return RAdManager::CheckIsRewardedAvailable(); }, 30));
        // Three minutes of play and a twenty-second countdown make 200 seconds, which leaves 20 to
        // spare.
        ASSERT_TRUE(game->RunUntil(Offered, 220));
        ASSERT_NE(Prize().CurrentOffer(), nullptr);
        // Kept as a copy, so that the tests can still compare with this offer after the prize
        // system has moved on. The balance is taken before anything is paid.
        offer = *Prize().CurrentOffer();
        before = Owned(offer.currencyType);
    }
    void WatchTheOffer() {
        Press("TimedPrizeButton");
        Wait(0.5);
        ASSERT_EQ(Prize().State(), OfferState::OfferSelection);
        EXPECT_EQ(OnScreen("Videos left today:").has_value(), limited) << "shown only under a daily limit";
        Press("Watch");
        Wait(0.5);
        ASSERT_TRUE(Overlay().IsPlaying());
    }
    /// Sits through the film and closes it once it has paid.
    void SitThrough() {
        Wait(16);
        ASSERT_TRUE(OnScreen("Reward earned!"));
        Press("Close");
        Wait(0.5);
    }

    Offer offer;
    double before = 0;
    // A test that writes a daily limit sets this before WatchTheOffer, which then expects the
    // count of videos left on the panel.
    bool limited = false;
};

TEST_F(TimedPrizeJourney, AFinishedVideoPaysTheOfferOnceAsItEndsAndThePaymentOutlivesAKill) {
    StartInLagoon();
    ASSERT_TRUE(game->RunUntil([] { return RAdManager::CheckIsRewardedAvailable(); }, 30));
    // Half a minute short of the three minutes, so an offer here would be too early.
    Wait(150);
    EXPECT_FALSE(Offered()) << "nothing is offered in the first minutes of a player who has eaten nothing";
    AwaitTheFirstOffer();
    EXPECT_EQ(offer.offerName, OfferName::FishBone_Rewarded) << "the first row of the offers opens at level 1";
    EXPECT_GT(offer.amount, 0);
    EXPECT_TRUE(OnScreen(ToCurrencyFormat(offer.amount, 2, 1000)));

    WatchTheOffer();
    SitThrough();
    ASSERT_TRUE(OnScreen("YOUR PRIZE!"));
    EXPECT_EQ(Owned(offer.currencyType), before + offer.amount) << "paid as the video ends, before the collect";
    Press("Collect");
    Wait(1);
    // A second collect, called on the view itself after the button's, to show that repeating it
    // adds nothing to the wallet.
    FindInScenes<RewardedWantMore>(Search::IncludeInactive)->Collect();
    EXPECT_EQ(Owned(offer.currencyType), before + offer.amount) << "collecting shows the prize, and pays no more";
    EXPECT_EQ(Prize().State(), OfferState::Countdown);
    EXPECT_FALSE(Offered());
    EXPECT_THAT(Analytics("rw_ad_completed"), SizeIs(1));
    EXPECT_THAT(Analytics("rw_ad_closed"), SizeIs(0));

    // Killed before the game's next save of its own.
    game.reset();
    Start();
    EXPECT_EQ(Owned(offer.currencyType), before + offer.amount);
}

TEST_F(TimedPrizeJourney, ASkippedVideoPaysNothingAndTheOfferGoesOnAfterTheView) {
    StartInLagoon();
    AwaitTheFirstOffer();
    WatchTheOffer();
    // Three seconds in, the video is still far from its reward, so leaving now counts as a skip.
    Wait(3);
    Press("Skip");
    Wait(1);
    EXPECT_FALSE(OnScreen("YOUR PRIZE!"));
    EXPECT_EQ(Prize().State(), OfferState::OfferSelection) << "the player may try again or leave";
    EXPECT_THAT(Analytics("rw_ad_closed"), SizeIs(1));
    Press("TimedPrizeOffer/Body/Panel/Close");
    Wait(0.5);
    EXPECT_EQ(Prize().State(), OfferState::Countdown);
    Wait(10);
    EXPECT_EQ(Owned(offer.currencyType), before);

    ASSERT_TRUE(game->RunUntil(Offered, 25)) << "the next offer comes after one countdown";
    // One second more than the offer's ten.
    Wait(11);
    EXPECT_FALSE(Offered()) << "an offer that is not taken lasts ten seconds";
    EXPECT_EQ(Owned(offer.currencyType), before);
}

TEST_F(TimedPrizeJourney, AnOpenPanelHoldsTheCountdownWhereItStood) {
    StartInLagoon();
    AwaitTheFirstOffer();
    // The offer is left to lapse untouched, which starts a fresh countdown of twenty seconds.
    ASSERT_TRUE(game->RunUntil([] { return !Offered(); }, 12));
    // Uses up about half of the countdown before the panel opens.
    Wait(10);
    Press("OpenUpgrades");
    // Far longer than the ten seconds left, so a countdown that ran on behind the panel would have
    // brought the offer.
    Wait(60);
    EXPECT_FALSE(Offered()) << "the upgrades hold the countdown";
    Press("Close");
    Wait(5);
    EXPECT_FALSE(Offered());
    // With 5 seconds gone since the panel closed, about 5 remain. A countdown begun again at
    // twenty would need 15 more and miss this limit of 8.
    ASSERT_TRUE(game->RunUntil(Offered, 8)) << "the rest of the countdown, about ten seconds";
}

TEST_F(TimedPrizeJourney, TheDailyLimitShowsInPlaceOfTheWatchButtonAndEndsWithItsWindow) {
    dataFolder.Write("no-cinematic.json", R"({"level2_divozi_cinematic_sequence_activation": false,
        "linear_quest_enabled": false, "unlimited_rewarded": false, "daily_rewarded_count": 1,
        "daily_rewarded_timer": 600})");
    limited = true;
    StartInLagoon();
    AwaitTheFirstOffer();
    WatchTheOffer();
    SitThrough();
    Press("Collect");
    Wait(0.5);
    EXPECT_EQ(Owned(offer.currencyType), before + offer.amount);

    // Using up the day's videos does not stop the offers. The panel still opens, with the notice
    // in place of the button.
    ASSERT_TRUE(game->RunUntil(Offered, 25));
    Press("TimedPrizeButton");
    Wait(0.5);
    EXPECT_FALSE(OnScreen("Watch")) << "the day's one video is used";
    EXPECT_TRUE(OnScreen("That's all the videos for today. More in"));
    Press("TimedPrizeOffer/Body/Panel/Close");

    // The window outlives a restart, and ends on time.
    options.now = DateTime::Now();
    game.reset();
    Start();
    ASSERT_TRUE(game->RunUntil(Offered, 220));
    Press("TimedPrizeButton");
    Wait(0.5);
    EXPECT_FALSE(OnScreen("Watch"));
    Press("TimedPrizeOffer/Body/Panel/Close");
    // These 400 seconds, on top of up to 220 spent reaching the offer after the restart, take the
    // game past the 600-second window.
    Wait(400);
    // An untaken offer lasts ten seconds and the next countdown twenty, so 40 seconds are enough
    // to meet one wherever the cycle stands.
    ASSERT_TRUE(game->RunUntil(Offered, 40));
    Press("TimedPrizeButton");
    Wait(0.5);
    EXPECT_TRUE(OnScreen("Watch"));
}

TEST_F(TimedPrizeJourney, AKeyTakesThePlaceOfTheVideoAndAnUnlimitedOneSkipsTheView) {
    dataFolder.Write("no-cinematic.json", R"({"level2_divozi_cinematic_sequence_activation": false,
        "linear_quest_enabled": false, "unlimited_rewarded": false, "daily_rewarded_count": 3})");
    StartInLagoon();
    // Two keys, so that the one left over shows that a single key was taken and not the whole
    // stock.
    EconomyManager::SetCurrencyAmount(CurrencyType::key_fishbone, 2);
    AwaitTheFirstOffer();
    Press("TimedPrizeButton");
    Wait(0.5);
    Press("Use a key");
    Wait(1);
    ASSERT_TRUE(OnScreen("YOUR PRIZE!"));
    EXPECT_EQ(Owned(CurrencyType::key_fishbone), 1) << "one key for one prize";
    EXPECT_EQ(Owned(offer.currencyType), before + offer.amount) << "paid with the key";
    Press("Collect");
    Wait(0.5);
    EXPECT_EQ(Owned(offer.currencyType), before + offer.amount);
    // The count still stands at the configured daily three.
    EXPECT_EQ(Prize().GetRemainRewardedCount(), 3) << "a key is not a video of the day";

    EconomyManager::SetCurrencyAmount(CurrencyType::key_fishbone_infinite, 1);
    ASSERT_TRUE(game->RunUntil(Offered, 25));
    Press("TimedPrizeButton");
    Wait(1);
    EXPECT_TRUE(OnScreen("YOUR PRIZE!")) << "the unlimited key pays from the HUD's button";
    EXPECT_FALSE(OnScreen("Use a key"));
    Press("Collect");
    Wait(0.5);
    // Two prizes of the same amount, one for each kind of key. The ordinary key left over must
    // survive the second.
    EXPECT_EQ(Owned(offer.currencyType), before + 2 * offer.amount);
    EXPECT_EQ(Owned(CurrencyType::key_fishbone), 1);
}

/// The same, in a window of either shape.
class TimedPrizeButton : public TimedPrizeJourney, public testing::WithParamInterface<glm::ivec2> {};

// Edges that merely touch are let pass: a shared strip 2 wide and 50 high is no overlap, while a
// patch of 3 by 3 is.
bool Overlap(const Rect& first, const Rect& second) {
    const Rect shared = first.Intersection(second);
    return shared.Width() > 2 && shared.Height() > 2;
}

// The widest prize the button shows, "13.49k", reads whole on its foot: every letter within the label, large enough to
// read, and nothing drawn over it, neither the draining ring, the countdown's pill nor the video's mark.
TEST_P(TimedPrizeButton, ShowsTheWholePrizeUncovered) {
    // The size is an option of the start, so it has to be set before the game runs.
    options.size = GetParam();
    StartInLagoon();
    AwaitTheFirstOffer();
    const std::string widest = ToCurrencyFormat(13490, 2, 1000);
    ASSERT_EQ(widest, "13.49k");
    Text& label = *OnScreen("TimedPrizeButton/Amount")->object->Find<Text>();
    EXPECT_EQ(label.PlainText(), ToCurrencyFormat(offer.amount, 2, 1000)) << "the offer's own amount";
    // The label's own amount has been checked by now, so the widest text can take its place for
    // the measuring.
    label.SetText(widest);
    Wait(0.5);

    const std::vector<ScreenItem> items = QueryScreen();
    const auto at = std::ranges::find_if(items, [](const ScreenItem& item) { return item.text == "13.49k"; });
    ASSERT_NE(at, items.end());
    ASSERT_TRUE(at->path.ends_with("TimedPrizeButton/Amount"));
    // The label's rectangle in its own space, against which the letters' corners are held with
    // half a unit of slack.
    const Rect room = label.GetRect().LocalRect();
    int letters = 0;
    for (const PlacedCharacter& placed : label.Characters()) {
        if (!placed.visible) continue;
        ++letters;
        for (const Vec3& corner : placed.corners) {
            EXPECT_GE(corner.x, room.min.x - 0.5f) << "a letter is cut on the left";
            EXPECT_LE(corner.x, room.max.x + 0.5f) << "a letter is cut on the right";
        }
        // The size as it comes out after the scaling of the label's parents, at least 12, with a
        // hair of slack for rounding.
        EXPECT_GE(placed.size * std::abs(label.GetTransform().WorldScale().y), 12 - 0.01f);
    }
    // Four digits, the point and the k. Without this count, a label that dropped letters would
    // pass the loop above.
    EXPECT_EQ(letters, 6);
    // Items are taken in drawing order, so those after the label can cover it. Empty ones and the
    // label's own children are passed over.
    for (auto later = std::next(at); later != items.end(); ++later) {
        if (later->pixels.Empty() || later->path.starts_with(at->path)) continue;
        EXPECT_FALSE(Overlap(at->pixels, later->pixels)) << later->path << " is drawn over the prize";
    }
    const auto ring = std::ranges::find_if(
        items, [](const ScreenItem& item) { return item.path.ends_with("TimedPrizeButton/Ring"); });
    ASSERT_NE(ring, items.end());
    // Both iterators point into the same list, so the smaller one was drawn earlier.
    EXPECT_LT(ring, at) << "the ring lies under the prize";
}

INSTANTIATE_TEST_SUITE_P(Windows, TimedPrizeButton, testing::Values(glm::ivec2(540, 960), glm::ivec2(1280, 720)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace zarv
