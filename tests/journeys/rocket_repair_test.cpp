/*
 * Quits the game at the steps of the rocket's repair, from claiming a sub-quest's reward to
 * installing the module, and checks that each step is either offered again or done once. The last
 * test leaves the whole quest to the autoplayer, with a restart between its rounds.
 */
#include "driver/autoplayer/autoplayer.h"
#include "game/economy/stats/stat_manager.h"
#include "support/rocket_test.h"

namespace zarv {
namespace {

using enum CurrencyType;
using RocketJourney = RocketTest;

TEST_F(RocketJourney, AQuitAtTheRewardOffersTheClaimAgain) {
    StartAtSubQuest(1);
    Claim();
    ASSERT_TRUE(OnScreen("Collect"));
    Restart();
    EXPECT_EQ(Wallet(c_fishbone), 0);

    OpenRepairPanel();
    Press("Claim");
    Press("Collect");
    // Compares with the bare reward, which works because the wallet was at 0 just before.
    EXPECT_EQ(Wallet(c_fishbone), Rudder().quests[1]->reward.amount);
}

TEST_F(RocketJourney, AQuitRightAfterCollectingDoesNot) {
    StartAtSubQuest(1);
    Claim();
    const Vec2 collect = OnScreen("Collect")->pixels.Center();
    // A bare touch with no Wait before Restart, so the payment cannot lean on anything that plays
    // out after the press.
    game->Touch(TouchPhase::Down, collect);
    game->Touch(TouchPhase::Up, collect);
    Restart();

    EXPECT_EQ(Wallet(c_fishbone), Rudder().quests[1]->reward.amount);
    EXPECT_EQ(Panel().CurrentQuestIndex(), 2);
    OpenRepairPanel();
    EXPECT_FALSE(CanPress("Claim"));
    EXPECT_TRUE(Panel().CurrentObjectTransform());
}

TEST_F(RocketJourney, ARepairSurvivesAQuitAtEachOfItsSteps) {
    StartRepairing();
    const double speed = StatManager::GetStatByName(StatName::MoveSpeed).Value();
    const double seconds = Panel().RepairTimeLeft().TotalSeconds();
    // Half the repair passes while away: of 600 s, about 300 must be left, give or take 10.
    Restart(seconds / 2);
    EXPECT_NEAR(Panel().RepairTimeLeft().TotalSeconds(), seconds / 2, 10);
    OpenRepairPanel();
    EXPECT_TRUE(OnScreen("SKIP"));

    // Longer than the half that was left, so the repair is over on return.
    Restart(seconds);
    OpenRepairPanel();
    Press("Skip");
    Wait(0.5);
    ASSERT_TRUE(OnScreen("Rudder repaired!"));

    Restart();
    OpenRepairPanel();
    Press("Install");
    Wait(0.5);
    // Makes sure that the next quit falls before the installation has played out.
    ASSERT_FALSE(Panel(1).IsPanelActive()) << "the module is still on its way";

    for (int restart = 0; restart < 2; ++restart) {
        Restart();
        EXPECT_EQ(Wallet(mq_submarine_0_v104), 1);
        // Measured against the speed before the repair, so a bonus applied twice shows: from 4,
        // once gives 4.2 and twice 4.41.
        EXPECT_NEAR(StatManager::GetStatByName(StatName::MoveSpeed).Value(), speed * 1.05, 1e-4);
        EXPECT_TRUE(Panel(1).IsPanelActive());
        OpenRepairPanel();
        EXPECT_FALSE(CanPress("Install") || CanPress("Skip") || CanPress("Buttons/Repair"));
    }
}

using PlaythroughOfTheRocket = Journey;

TEST_F(PlaythroughOfTheRocket, AFreshPlayerWhoKeepsQuittingRepairsIt) {
    constexpr double kSecondsBetweenQuits = 170;
    constexpr double kLongestPlay = 3 * 3600;
    Start();
    while (!Autoplayer(*game).Play(kSecondsBetweenQuits, Autoplayer::QuestCompleted("MainQuest_Rocket")).reached) {
        // Ends the loop if the quest is not reached.
        ASSERT_LT(game->SecondsPlayed(), kLongestPlay);
        Restart();
    }
    EXPECT_EQ(RocketController::Instance()->GetLocalData().currentAmount, 4);
}

}  // namespace
}  // namespace zarv
