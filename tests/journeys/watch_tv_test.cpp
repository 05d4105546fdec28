#include "game/ads/ad_overlay.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/persistence/storage/r_storage.h"
#include "support/journey.h"

namespace zarv {
namespace {

/// The shipped watch-TV offer and video pass, reached by touch through the rewarded drawer.
class WatchTvJourney : public Journey {
protected:
    void StartAtLevelFour() {
        dataFolder.Write("storage.json", R"({"Tutorial": {"IsFinished": true, "IsEventSent": true},
                                             "Player": {"Level": {"level": 3}}})");
        Start();
        AwaitVideo();
    }
    void AwaitVideo() {
        ASSERT_TRUE(game->RunUntil([] { return RAdManager::CheckIsRewardedAvailable(); }, 60));
    }
    void Open(std::string_view entry) {
        // The drawer stays open until it is tapped again or the creature is steered.
        if (!OnScreen(entry)) Press("DrawerButton");
        Wait(0.5);
        Press(entry);
        Wait(1);
    }
    void Close(std::string_view panel) {
        Press(fmt::format("{}/Body/Panel/Close", panel));
        Wait(0.5);
    }
    static double Pearls() { return EconomyManager::GetCurrencyAmount(CurrencyType::c_pearl); }
    static double Bones() { return EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone); }
    static AdOverlay& Overlay() { return *FindInScenes<AdOverlay>(); }
    static RWOfferDataModel& Offer() { return *RStorage::Instance().RWOfferDataModel; }
    static int Counted() { return RStorage::Instance().RWWeeklyDataModel->SeenRWCount; }
};

TEST_F(WatchTvJourney, AVideoWatchedThroughTheTvPaysItsGiftOnceCountsOnThePassAndOutlivesAKill) {
    StartAtLevelFour();
    const double bones = Bones();
    Open("TvButton");
    EXPECT_TRUE(OnScreen("Watch & Win"));

    // Skipped: nothing is paid or counted.
    Press("Watch");
    Wait(3);
    Press("Skip");
    Wait(1);
    EXPECT_FALSE(Overlay().IsPlaying());
    EXPECT_EQ(Offer().claimedIndex, -1);
    EXPECT_EQ(Counted(), 0);

    // The button is judged as the view opens: open it again once a video is ready.
    Close("WatchTvPanel");
    AwaitVideo();
    Open("TvButton");
    Press("Watch");
    Wait(17);
    Press("Close");
    Wait(1);
    EXPECT_EQ(Offer().claimedIndex, 0);
    EXPECT_EQ(Counted(), 1) << "the pass counts every finished video";
    EXPECT_EQ(RStorage::Instance().RWGeneralDataModel->SeenRWCount, 1);
    EXPECT_EQ(Bones(), bones + 250) << "paid with the video, the pop-up only shows it";
    Press("Collect");
    Wait(1);
    EXPECT_EQ(Bones(), bones + 250);

    // Killed before any save of the game's own: what the video paid stays, and is not paid again.
    game.reset();
    Start();
    EXPECT_EQ(Bones(), bones + 250);
    EXPECT_EQ(Offer().claimedIndex, 0);
    EXPECT_EQ(Counted(), 1);
}

TEST_F(WatchTvJourney, TheTvWindowEndsRestsWhileTheGameIsAwayAndComesBackWithEveryGift) {
    StartAtLevelFour();
    Open("TvButton");
    Press("Watch");
    Wait(17);
    Press("Close");
    Wait(1);
    Press("Collect");
    Wait(1);
    ASSERT_EQ(Offer().claimedIndex, 0);

    // Six hours on, the window is over and its button gone; the rest that follows runs with the game closed.
    game->Away(6 * 3600 + 5);
    Wait(3);
    EXPECT_TRUE(Offer().isExpired);
    EXPECT_FALSE(OnScreen("TvButton"));
    Restart(2 * 3600 + 5);
    Wait(3);
    EXPECT_FALSE(Offer().isExpired);
    EXPECT_EQ(Offer().claimedIndex, -1);
    Open("TvButton");
    EXPECT_TRUE(OnScreen("Watch & Win"));
}

TEST_F(WatchTvJourney, ThePassTakesAWeeklyStepByTouchAndStartsAfreshAfterAWeek) {
    StartAtLevelFour();
    for (int video = 0; video < 2; ++video) {
        ASSERT_TRUE(RAdManager::ShowRewarded(nullptr, nullptr, RewardedName::tenSecOffer));
        Wait(17);
        Press("Close");
        Wait(1);
        AwaitVideo();
    }
    ASSERT_EQ(Counted(), 2);
    Open("PassButton");
    const double bones = Bones();
    Press("Claim all");
    Wait(1);
    EXPECT_EQ(Bones(), bones + 400) << "the level-4 week's first step, paid at the claim";
    Press("Collect");
    Wait(1);
    EXPECT_EQ(Bones(), bones + 400);
    EXPECT_EQ(RStorage::Instance().RWWeeklyDataModel->CollectedOrders, std::vector<int>{0});

    // Killed at once: the step stays taken and paid, once.
    game.reset();
    Start();
    EXPECT_EQ(Bones(), bones + 400);
    EXPECT_EQ(RStorage::Instance().RWWeeklyDataModel->CollectedOrders, std::vector<int>{0});

    Restart(7 * 86400 + 5);
    Wait(3);
    EXPECT_EQ(Counted(), 0);
    EXPECT_TRUE(RStorage::Instance().RWWeeklyDataModel->CollectedOrders.empty());
    EXPECT_EQ(RStorage::Instance().RWGeneralDataModel->SeenRWCount, 2) << "the lifetime track keeps its count";
}

}  // namespace
}  // namespace zarv
