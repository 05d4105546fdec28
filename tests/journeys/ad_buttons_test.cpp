/*
 * Plays through the shop's free gift with rewarded videos, pressing the buttons a player would and
 * reading the balance and the pop-ups. Each test loads a video, notes the balance, takes the gift
 * and then watches or skips the video. The amount of the gift is measured and not written down, so
 * the checks hold as multiples of it.
 */
#include "engine/ui/scroll_view.h"
#include "game/ads/ad_overlay.h"
#include "game/ads/vn_advertisement_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/hud/popups/global_reward_info.h"
#include "game/shop/store/shop_controller.h"
#include "platform/ads/ad_services.h"
#include "support/player_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;

/// The shop's first free gift, fish bones, which the shipped multipliers treble for a video.
class AdButtonsJourney : public PlayerTest {
protected:
    // The settings are written on construction, before Start brings the game up.
    AdButtonsJourney() {
        // The shop opens from the first level here, so that a new game can go straight to its gift.
        dataFolder.Write("no-cinematic.json", R"({"level2_divozi_cinematic_sequence_activation": false,
            "linear_quest_enabled": false, "shop_open_level": 1})");
    }
    void StartWithAVideo() {
        Start();
        ASSERT_TRUE(game->RunUntil([] { return IsVideoLoaded(); }, 30));
        // Read before the shop opens; all later balances are compared with it.
        before = Bones();
        Press("ShopButton");
        Wait(1);
        ASSERT_TRUE(FindInScenes<UIShopController>(Search::IncludeInactive)->IsShown());
    }
    /// The first of the gift's items of that name to come on screen as the main tab scrolls from top to bottom.
    std::optional<ScreenItem> OnGift(std::string_view name, bool pressable) {
        // Looks first and then scrolls a twentieth further down: step 5, for example, sets the
        // position to 0.75.
        for (int step = 0; step <= 20; ++step) {
            for (const ScreenItem& item : QueryScreen()) {
                // Items up to 30 pixels high are passed over, so the search goes on until the item
                // shows at a greater height.
                if ((item.pressable || !pressable) && item.path.find("/BonesAndShells/Items/") != std::string::npos &&
                    item.path.ends_with(fmt::format("/{}", name)) && item.pixels.Height() > 30)
                    return item;
            }
            for (ScrollView* list : FindAllInScenes<ScrollView>())
                list->SetVerticalPosition(std::max(0.f, 1 - float(step) / 20));
            Wait(0.1);
        }
        return std::nullopt;
    }
    void TapGift(std::string_view button) {
        const std::optional<ScreenItem> item = OnGift(button, true);
        ASSERT_TRUE(item) << "the gift's " << button << " never came on screen";
        game->Tap(item->pixels.Center());
        Wait(0.5);
    }
    /// Whether the gift's tile, cooling down, shows its video button.
    bool GiftOffersAVideo() {
        // The countdown proves that the tile was found. Without it, a missing video button could
        // merely mean a tile that never came into view.
        EXPECT_TRUE(OnGift("Countdown", false)) << "the gift's tile is on screen";
        return OnGift("Video", false).has_value();
    }
    void WatchToTheEnd() {
        Wait(0.5);
        ASSERT_TRUE(Overlay().IsPlaying());
        // Closing has to wait for this text, since the reward is only earned once the video has
        // run.
        ASSERT_TRUE(game->RunUntil([] { return OnScreen("Reward earned!").has_value(); }, 30));
        Press("Close");
        Wait(0.5);
    }
    void Skip() {
        Wait(0.5);
        ASSERT_TRUE(Overlay().IsPlaying());
        // Leaves well before the reward text is awaited, so the video counts as skipped.
        Wait(2);
        Press("Skip");
        Wait(0.5);
    }
    /// The amounts the reward pop-up on top shows.
    static std::vector<double> Shown() {
        std::vector<double> shown;
        for (GlobalRewardInfoBase* popUp : FindAllInScenes<GlobalRewardInfoBase>()) {
            auto* panel = dynamic_cast<GlobalInfoPanel*>(popUp);
            // The cast gives null for other kinds of pop-up, and hidden panels may still be in the
            // scene, so both are left out.
            if (!panel || !panel->IsShown()) continue;
            for (const CurrencyAmount& reward : popUp->Reward().currencies) shown.push_back(reward.currencyValue);
        }
        return shown;
    }
    static AdOverlay& Overlay() { return *FindInScenes<AdOverlay>(); }
    static bool IsVideoLoaded() {
        const VNAdvertisementManager* wrapper = VNAdvertisementManager::Instance();
        // Answers false while there is no manager yet, so the call can be repeated from the start
        // of the game.
        return wrapper && AdServices::Mediation().IsReady(AdFormat::Rewarded, wrapper->RewardedUnit());
    }
    static double Bones() { return EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone); }

    double before = 0;
};

TEST_F(AdButtonsJourney, AGiftTakenWithTheVideoOfItsPopUpIsPaidThreeTimesOverOnceAndItsTileOffersNoMore) {
    StartWithAVideo();
    TapGift("Buy");
    // The gift itself is paid at once, before the pop-up is answered.
    const double gift = Bones() - before;
    ASSERT_GT(gift, 0);
    ASSERT_TRUE(OnScreen("Take x3"));
    Press("Take x3");
    WatchToTheEnd();
    // The video adds only the missing two parts: the balance goes from before + gift to before + 3
    // * gift.
    EXPECT_EQ(Bones(), before + 3 * gift);
    EXPECT_THAT(Shown(), ElementsAre(3 * gift)) << "the whole, in the awaited pop-up that took its place";
    EXPECT_FALSE(OnScreen("Take x3"));
    Press("Collect");
    Wait(1);
    EXPECT_EQ(Bones(), before + 3 * gift) << "collecting pays nothing more";
    EXPECT_FALSE(GiftOffersAVideo()) << "one video for one gift";
}

TEST_F(AdButtonsJourney, ASkippedVideoPaysNothingAndTheCooldownsTileThenTakesTheGiftOnceMore) {
    StartWithAVideo();
    TapGift("Buy");
    const double gift = Bones() - before;
    Press("Take x3");
    Skip();
    EXPECT_EQ(Bones(), before + gift);
    Press("Collect");
    Wait(1);
    // The skipped video is used up, so another has to load before the tile can offer one.
    ASSERT_TRUE(game->RunUntil([] { return IsVideoLoaded(); }, 30));
    // The tile looks again as the shop is opened next.
    Press("Close");
    Wait(1);
    Press("ShopButton");
    Wait(1);
    ASSERT_TRUE(GiftOffersAVideo());
    TapGift("Video");
    WatchToTheEnd();
    // The tile's video pays the plain gift and not the triple: one gift from the purchase and one
    // from the video make two.
    EXPECT_EQ(Bones(), before + 2 * gift);
    EXPECT_THAT(Shown(), ElementsAre(gift));
    Press("Collect");
    Wait(1);
    EXPECT_FALSE(GiftOffersAVideo());
    EXPECT_EQ(Bones(), before + 2 * gift);
}

}  // namespace
}  // namespace zarv
