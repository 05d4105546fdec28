/*
 * Plays the rewarded energy video through the game's screens: energy is consumed until the
 * low-energy card appears, a video is watched or skipped, and the store, the count of watched
 * videos and the window's countdown are checked. StartRunning comes first in each test, since it
 * writes the configuration, reaches the store's level and clears the screens in the way. Watch
 * then starts a video and SitThrough finishes it. Kills between the checks show what outlives the
 * running game.
 */
#include "game/ads/ad_overlay.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/buildings/economy_buildings_test.h"
#include "game/buildings/energy/energy_cargo_capacity.h"
#include "game/rewards/energy/energy_cargo_capacity_ad_reward.h"

namespace zarv {
namespace {

/// The shipped store, which runs from level 8 and holds 20, with energy videos of 5 units, two in a window of an hour.
class EnergyAdRewardJourney : public EconomyBuildingsTest {
protected:
    // Searched for anew at each call, so a test can go on using it after KillAndStart, when a
    // reference kept from before would belong to the ended game.
    static EnergyCargoCapacity& Store() { return *FindInScenes<EnergyCargoCapacity>(Search::IncludeInactive); }
    static EnergyCargoCapacityAdReward& Reward() {
        return *FindInScenes<EnergyCargoCapacityAdReward>(Search::IncludeInactive);
    }
    static AdOverlay& Overlay() { return *FindInScenes<AdOverlay>(); }

    // Ends with the HUD free of panels, the store full and a video ready. The configuration is
    // written before StartWith because it has to be in the data folder when the game starts.
    void StartRunning() {
        dataFolder.Write("no-cinematic.json", R"({"level2_divozi_cinematic_sequence_activation": false,
            "linear_quest_enabled": false,
            "energy_cargocapacity": { "version": "1", "isActive": true, "initialAmount": 20, "maxEnergy": 20,
              "adReward": { "isActive": true, "dailyAdLimit": 2, "hoursToReset": 1, "rewardAmount": 5 },
              "requirementLevel": 8, "energyGainRateFactor": 20, "multiplierCoefficients": [1.5],
              "energyGenerationInterval": 120 }})");
        StartWith("");
        ReachLevel(8);
        ASSERT_TRUE(game->RunUntil([] { return Store().OnRunning() && Reward().OnRunning(); }, 5));
        // The level-up screens, one after another, and the store's introduction.
        for (int shown = 0; shown < 10 && game->RunUntil([] { return OnScreen("Continue").has_value(); }, 5); ++shown) {
            Press("Continue");
            Wait(1);
        }
        if (game->RunUntil([] { return OnScreen("EnergyInfo/Body/Panel").has_value(); }, 5))
            Press("EnergyInfo/Body/Panel/Close");
        Wait(1);
        ASSERT_TRUE(OnScreen("SettingsButton"));
        ASSERT_TRUE(game->RunUntil([] { return RAdManager::CheckIsRewardedAvailable(); }, 30));
    }
    /// Starts a video from the panel's button.
    void Watch(std::string_view button = "EnergyOffer/Body/Card/Watch") {
        ASSERT_TRUE(game->RunUntil([] { return RAdManager::CheckIsRewardedAvailable(); }, 30));
        Press(button);
        Wait(0.5);
        ASSERT_TRUE(Overlay().IsPlaying());
    }
    // Follows Watch. Closing after 16 seconds counts as watched to the end, unlike the Skip after
    // 3 that pays nothing.
    void SitThrough() {
        Wait(16);
        Press("Close");
        Wait(0.5);
    }
};

TEST_F(EnergyAdRewardJourney, TheCardComesWhenEnergyFallsAndAFinishedVideoFillsTheStoreOnceEvenAcrossAKill) {
    StartRunning();
    EXPECT_FALSE(OnScreen("Low on energy?")) << "a full store offers nothing";
    Store().Consume(1);
    Wait(0.5);
    EXPECT_FALSE(OnScreen("Low on energy?")) << "19 of 20 is not low";
    Store().Consume(11);
    Wait(0.5);
    ASSERT_TRUE(OnScreen("Low on energy?"));
    EXPECT_TRUE(OnScreen("2 left"));

    Watch();
    Wait(3);
    Press("Skip");
    Wait(1);
    EXPECT_EQ(Store().CurrentEnergyAmount(), 8) << "a skipped video pays nothing";
    EXPECT_EQ(Reward().AdsWatched(), 0);

    Watch();
    SitThrough();
    // 20 - 1 - 11 + 5 = 13. The figure is exact because the waits so far stay short of the 120
    // seconds that the store takes to gain a unit by itself.
    EXPECT_EQ(Store().CurrentEnergyAmount(), 13);
    EXPECT_EQ(Reward().AdsWatched(), 1);
    EXPECT_TRUE(OnScreen("1 left"));
    Wait(20);
    EXPECT_EQ(Store().CurrentEnergyAmount(), 13) << "paid once";

    // Killed before the game's next save.
    KillAndStart(0);
    ASSERT_TRUE(game->RunUntil([] { return Reward().OnRunning(); }, 5));
    EXPECT_EQ(Reward().AdsWatched(), 1);
    // At least 13, since the store's own generation may add to it; a lost reward would show as 8.
    EXPECT_GE(Store().CurrentEnergyAmount(), 13);
}

TEST_F(EnergyAdRewardJourney, TheLimitHidesTheButtonUntilTheWindowEndsAlsoWhileTheGameIsClosed) {
    StartRunning();
    // Leaves 5, so two videos of 5 bring the store only to 15 and neither finds it full.
    Store().Consume(15);
    Wait(0.5);
    Watch();
    SitThrough();
    Watch();
    SitThrough();
    EXPECT_EQ(Reward().AdsWatched(), 2);
    EXPECT_TRUE(Reward().HasReachedLimit());
    EXPECT_FALSE(OnScreen("EnergyOffer/Body/Card/Watch")) << "the limit hides the button";
    EXPECT_TRUE(OnScreen("0 left"));

    // Once closed, the card gives way to the one beside the gauge, which counts down to the window's end.
    Press("EnergyOffer/Body/Card/Close");
    Wait(0.5);
    EXPECT_FALSE(OnScreen("Low on energy?"));
    ASSERT_TRUE(OnScreen("More videos in"));

    KillAndStart(20 * 60);
    ASSERT_TRUE(game->RunUntil([] { return Reward().OnRunning(); }, 5));
    EXPECT_EQ(Reward().AdsWatched(), 2) << "twenty minutes into the window";
    ASSERT_NE(Reward().Countdown(), nullptr);
    // The window began as the reward first ran, a minute or two of videos before the kill.
    EXPECT_GT(Reward().Countdown()->TimeRemaining(), 37 * 60);
    // The upper bound is the hour less the 20 minutes away; the lower one leaves 3 minutes for
    // play and loading.
    EXPECT_LT(Reward().Countdown()->TimeRemaining(), 40 * 60);

    // Less than 40 minutes remained, so this wait passes the window's end with the game open.
    Wait(40 * 60 + 2);
    EXPECT_EQ(Reward().AdsWatched(), 0) << "the window ends while the game runs";
    EXPECT_FALSE(Reward().HasReachedLimit());
    KillAndStart(0);
    ASSERT_TRUE(game->RunUntil([] { return Reward().OnRunning(); }, 5));
    EXPECT_EQ(Reward().AdsWatched(), 0) << "and the new window is saved";
}

}  // namespace
}  // namespace zarv
