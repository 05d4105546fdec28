#include "game/ads/ad_overlay.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/persistence/storage/r_storage.h"
#include "support/journey.h"

namespace zarv {
namespace {

/// The shipped calendar, reached by touch through the rewarded drawer.
class DailyRewardJourney : public Journey {
protected:
    void StartAtLevelThree() {
        dataFolder.Write("storage.json", R"({"Tutorial": {"IsFinished": true, "IsEventSent": true},
                                             "Player": {"Level": {"level": 2}}})");
        Start();
        ASSERT_TRUE(game->RunUntil([] { return RAdManager::CheckIsRewardedAvailable(); }, 30));
    }
    void OpenCalendar() {
        // The drawer stays open until it is tapped again or the creature is steered.
        if (!OnScreen("CalendarButton")) Press("DrawerButton");
        Wait(0.5);
        Press("CalendarButton");
        Wait(0.5);
    }
    void CollectAndClose() {
        Press("Collect");
        Wait(1);
        Press("CalendarPanel/Body/Panel/Close");
        Wait(0.5);
    }
    static double Wallet(CurrencyType type) { return EconomyManager::GetCurrencyAmount(type); }
    static AdOverlay& Overlay() { return *FindInScenes<AdOverlay>(); }
    static DailyRewardDataModel& Saved() { return *RStorage::Instance().DailyRewardDataModel; }
};

TEST_F(DailyRewardJourney, ADayAFromTheDrawerThenADoubleDayAfterAVideoThatOutlivesAKill) {
    StartAtLevelThree();
    EXPECT_TRUE(OnScreen("DrawerButton/Badge")) << "the first day waits";
    OpenCalendar();
    EXPECT_TRUE(OnScreen("Day 1"));
    EXPECT_TRUE(OnScreen("Take x2"))
        << "the calendar started before the video loaded, and offers the double all the same";
    const double pearls = Wallet(CurrencyType::c_pearl);
    Press("Take");
    Wait(1);
    EXPECT_TRUE(OnScreen("Collect"));
    CollectAndClose();
    EXPECT_EQ(Wallet(CurrencyType::c_pearl), pearls + 1);

    // Later the same day nothing more is given.
    game->Away(6 * 3600);
    OpenCalendar();
    EXPECT_FALSE(OnScreen("Double")) << "no double while the day is taken";
    Press("CalendarPanel/Body/Panel/Close");
    Wait(0.5);

    // The next day, by the game's clock: a video doubles the 300 bones of day 2, and a skipped one pays nothing.
    game->Away(18 * 3600 + 5);
    Wait(2);
    ASSERT_TRUE(game->RunUntil([] { return RAdManager::CheckIsRewardedAvailable(); }, 30));
    EXPECT_TRUE(OnScreen("DrawerButton/Badge"));
    const double bones = Wallet(CurrencyType::c_fishbone);
    OpenCalendar();
    Press("Double");
    Wait(3);
    Press("Skip");
    Wait(1);
    EXPECT_FALSE(Overlay().IsPlaying());
    EXPECT_EQ(Wallet(CurrencyType::c_fishbone), bones);
    EXPECT_EQ(Saved().LastClaimedIndex, 1);

    ASSERT_TRUE(game->RunUntil([] { return RAdManager::CheckIsRewardedAvailable(); }, 30));
    Press("CalendarPanel/Body/Panel/Close");
    Wait(0.5);
    OpenCalendar();
    Press("Double");
    Wait(17);
    Press("Close");
    Wait(1);
    EXPECT_EQ(Wallet(CurrencyType::c_fishbone), bones + 600);
    EXPECT_EQ(Saved().LastClaimedIndex, 2);

    // Killed with the pop-up still up, before any save of its own.
    game.reset();
    Start();
    EXPECT_EQ(Wallet(CurrencyType::c_fishbone), bones + 600);
    EXPECT_EQ(Saved().LastClaimedIndex, 2);
    EXPECT_FALSE(Saved().CanClaimReward());
}

}  // namespace
}  // namespace zarv
