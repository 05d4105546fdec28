/*
 * Puts many kinds of prize through one scenario: claim it, check the wallet, drop the running
 * game, start again from disk, try the claim once more and check the wallet again. A PrizeCase row
 * names the two steps as pointers to fixture methods, and the single parameterized test calls them
 * around Kill. The first step returns the amount that the claim should have paid, so the test body
 * needs no knowledge of the prize. Some second steps repeat the claim, while others check that it
 * is no longer offered.
 */
#include <map>

#include "game/app/ads/r_ad_manager.h"
#include "game/app/events/mail_box_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/persistence/storage/r_storage.h"
#include "game/progression/mailbox/mail_box_manager.h"
#include "game/progression/milestones/milestone_manager.h"
#include "game/progression/milestones/milestone_track.h"
#include "game/progression/tasks/task_manager.h"
#include "game/puzzles/breakable/breakable_puzzle.h"
#include "game/puzzles/breakable/breakable_quest.h"
#include "game/puzzles/core/puzzle.h"
#include "game/rewards/pass/rw_pass_services.h"
#include "game/rewards/prize/rewarded_prize_system.h"
#include "game/rewards/watchtv/rw_offer.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

/// A prize that the player claims, and how: by touch where the game offers it, or through what its button calls.
class ClaimedPrizeJourney;
// The fixture derives from WithParamInterface<PrizeCase>, so this type has to be complete before
// it. The forward declaration above is enough for the member pointers here.
struct PrizeCase {
    std::string_view prize;
    /// Brings the prize to its claim and claims it, without collecting the pop-up; gives what it should pay.
    CurrencyAmount (ClaimedPrizeJourney::*claim)() = nullptr;
    /// Tries to claim the same prize once more, as the player would.
    void (ClaimedPrizeJourney::*claimAgain)() = nullptr;
    // Chooses the starting point: the chest's row sets it, and the others leave it false and start
    // from the Coral Sea save.
    bool inTheDeepSea = false;

    // gtest finds this through argument-dependent lookup and shows the prize's name in its
    // messages instead of the bytes of the struct.
    friend void PrintTo(const PrizeCase& which, std::ostream* out) { *out << which.prize; }
};

/// The last save of the Coral Sea, where every prize of the game is open and none is taken, or the Deep Sea after it
/// for the chest.
class ClaimedPrizeJourney : public DeepSeaTest, public testing::WithParamInterface<PrizeCase> {
public:
    void StartInTheCoralSea() {
        LaySave("last");
        // A fixed clock keeps whatever goes by the date the same on whichever day the test runs.
        // Like the save, it is set before Start so that the game opens with it.
        options.now = DateTime::Parse("2027-03-04 10:00:00");
        Start();
        CloseDealPanels();
        Wait(2);
    }

    /// Only what is on disk is left, as after the system ends the game with its pop-up still up.
    void Kill() {
        // The old game is destroyed before the new one starts, so what carries over has to come
        // from the data folder. The fixture itself lives on, and with it the ids that the claim
        // steps noted.
        game.reset();
        Start();
        Wait(2);
    }

    /// Ends the case at once, where a later step would only fail for the same reason.
    static void Require(bool holds, std::string_view what) {
        // ASSERT macros work only in functions that return void, and the claim steps return an
        // amount. An exception leaves them from any depth, and gtest reports it as a failure of
        // the case.
        if (!holds) throw std::runtime_error(std::string(what));
    }
    void AwaitVideo() {
        Require(game->RunUntil([] { return RAdManager::CheckIsRewardedAvailable(); }, 60), "a video comes");
    }
    void OpenFromTheDrawer(std::string_view entry) {
        // The drawer stays open until it is tapped again or the creature is steered.
        if (!OnScreen(entry)) Press("DrawerButton");
        Wait(0.5);
        Press(entry);
        Wait(1);
    }
    void SitThroughAVideo() {
        Wait(17);
        Press("Close");
        Wait(1);
    }

    CurrencyAmount WatchTheTv() {
        AwaitVideo();
        OpenFromTheDrawer("TvButton");
        Press("Watch");
        SitThroughAVideo();
        const int claimed = RStorage::Instance().RWOfferDataModel->claimedIndex;
        EXPECT_EQ(claimed, 0);
        const RWOfferRemote remote = *RemoteManager::GetRWOfferRemote<RWOfferRemote>();
        // One index reads both lists, so the type and the amount belong to the same entry. `at`
        // throws if the index is outside either list.
        return {remote.rewardTypeList.at(claimed), remote.rewardAmountList.at(claimed)};
    }
    void LookAtTheTvAgain() { EXPECT_EQ(RStorage::Instance().RWOfferDataModel->claimedIndex, 0); }

    CurrencyAmount ClaimThePass() {
        AwaitVideo();
        // Two videos are watched straight through the ad manager before the pass is opened.
        // AwaitVideo closes each round because the next ShowRewarded needs a video to be ready.
        for (int video = 0; video < 2; ++video) {
            Require(RAdManager::ShowRewarded(nullptr, nullptr, RewardedName::tenSecOffer), "a video shows");
            SitThroughAVideo();
            AwaitVideo();
        }
        OpenFromTheDrawer("PassButton");
        // Read before the press, so that it names the step about to be claimed and not the one
        // after it.
        const std::optional<RWRewardData> step = Weekly().GetNextReward();
        Press("Claim all");
        Wait(1);
        return step ? CurrencyAmount{step->Currency, step->Amount} : CurrencyAmount{};
    }
    void ClaimThePassAgain() {
        EXPECT_TRUE(Weekly().ClaimAll().empty());
        // Exactly one step, order 0, may be on record: an empty list would mean that the claim was
        // lost, a longer one that more was claimed.
        EXPECT_EQ(RStorage::Instance().RWWeeklyDataModel->CollectedOrders, std::vector<int>{0});
    }

    CurrencyAmount TakeTheDay() {
        OpenFromTheDrawer("CalendarButton");
        Press("Take");
        Wait(1);
        // The amount is written out here, so it has to match the day that the save and the set
        // clock bring up.
        return {CurrencyType::c_pearl, 1};
    }
    void LookAtTheCalendarAgain() {
        OpenFromTheDrawer("CalendarButton");
        EXPECT_FALSE(CanPress("Take")) << "the day is taken";
        EXPECT_EQ(RStorage::Instance().DailyRewardDataModel->LastClaimedIndex, 1);
    }

    CurrencyAmount WatchTheTimedPrize() {
        AwaitVideo();
        Require(game->RunUntil([] { return OnScreen("TimedPrizeButton").has_value(); }, 240), "the prize is offered");
        // A copy, taken before the button is pressed, so the expected pay cannot change with the
        // system's current offer while the video runs.
        const Offer offer = *TimedPrize().CurrentOffer();
        Press("TimedPrizeButton");
        Wait(0.5);
        Press("Watch");
        SitThroughAVideo();
        EXPECT_TRUE(OnScreen("YOUR PRIZE!"));
        return {offer.currencyType, offer.amount};
    }
    void LookForTheTimedPrizeAgain() {
        // Nothing is left to press after the restart, so the check is that the offer is not up
        // again.
        EXPECT_EQ(TimedPrize().State(), OfferState::Countdown) << "every start begins with a whole countdown";
        EXPECT_FALSE(OnScreen("TimedPrizeButton"));
    }

    CurrencyAmount CollectATask() {
        Require(game->RunUntil(&TaskManager::DidTasksCreated, 5), "the tasks are made");
        for (const auto& task : TaskManager::GetDailyTasks()) {
            // Passes over tasks that are already complete and those that pay in something other
            // than a currency, because the test can compare only wallet amounts.
            if (task->Progress().DidCompleted() || task->Reward.rewardType != TaskRewardType::Currency) continue;
            // The id is kept because the restart builds new task objects, and the same task has to
            // be found among them.
            taskId = task->DataID();
            task->CheatOnCompleted();
            task->CollectReward();
            return {task->Reward.currencyReward.currencyType, task->Reward.currencyReward.amount};
        }
        ADD_FAILURE() << "no task of the day pays a currency";
        return {};
    }
    void CollectTheTaskAgain() {
        for (const auto& task : TaskManager::GetDailyTasks()) {
            if (task->DataID() != taskId) continue;
            EXPECT_TRUE(task->Progress().DidCollected());
            // Collects directly although the task is marked as collected, so the refusal has to
            // come from the task itself and not from a button that is out of reach.
            task->CollectReward();
            return;
        }
        ADD_FAILURE() << taskId << " is gone";
    }

    CurrencyAmount ClaimAMilestone() {
        Require(game->RunUntil(&TaskManager::DidTasksCreated, 5), "the tasks are made");
        // Copied before collecting, since CollectReward moves on to the next milestone and the
        // current one would then name a different reward.
        const TaskReward reward = MilestoneManager::GetCurrentMilestone()->Reward;
        for (const auto& task : TaskManager::GetWeeklyTasks()) {
            // Stops as soon as the milestone is reached. If the third task completes it, the rest
            // stay untouched, which keeps the next milestone from being earned as well; the second
            // claim relies on that.
            if (MilestoneManager::IsCurrentMilestoneComplete()) break;
            if (!task->Progress().DidCompleted()) task->CheatOnCompleted();
        }
        EXPECT_TRUE(MilestoneManager::IsCurrentMilestoneComplete());
        EXPECT_EQ(reward.rewardType, TaskRewardType::Currency);
        MilestoneManager::CollectReward();
        return {reward.currencyReward.currencyType, reward.currencyReward.amount};
    }
    void ClaimTheMilestoneAgain() {
        EXPECT_EQ(MilestoneManager::GetCurrentMilestoneIndex(), 1);
        MilestoneManager::CollectReward();
        EXPECT_EQ(MilestoneManager::GetCurrentMilestoneIndex(), 1) << "the next has not earned its reward";
    }

    CurrencyAmount ClaimAConverterStep() {
        // Raises the total of converted cells directly, without running a converter. The wait
        // gives the track time to take in the new total before its click handler is called.
        Earn(CurrencyType::c_electriccell_totalConverted, 5);
        Wait(0.5);
        ConverterTrack().OnClaimClicked();
        return {CurrencyType::c_fishbone, 3000};
    }
    void ClaimTheConverterStepAgain() { ConverterTrack().OnClaimClicked(); }

    CurrencyAmount ClaimALetter() {
        EventManager::MailBox::OnSendReward.Invoke({{CurrencyType::c_pearl, 3}}, "DAILY TASKS REWARD");
        // The letter just sent is read from the back of the list, and its id is noted so that the
        // second claim asks for this same letter after the restart.
        letter = RStorage::Instance().MailBoxDataModel->MailBox->MailBoxDatas.back().Id;
        FindInScenes<MailBoxManager>(Search::IncludeInactive)->Claim(letter);
        return {CurrencyType::c_pearl, 3};
    }
    void ClaimTheLetterAgain() { FindInScenes<MailBoxManager>(Search::IncludeInactive)->Claim(letter); }

    CurrencyAmount ClaimTheShellJigsaw() {
        PuzzleCore& jigsaw = Jigsaw(Puzzles::ShellPuzzle);
        // Completes the jigsaw by state, without placing pieces; the claim after it goes through
        // the real buttons. The warp brings the hero to the jigsaw before its world button is
        // pressed.
        static_cast<IPuzzleStateHandler&>(jigsaw).SetState(PuzzleState::Completed);
        WarpTo(jigsaw.GetTransform().Parent()->Position() + Vec3(0, 0, -4));
        Press("ShellJigsaw/WorldButton/Button");
        Wait(0.5);
        Press("PuzzlePanel/Body/Panel/Content/Claim");
        Wait(0.5);
        EXPECT_EQ(jigsaw.State(), PuzzleState::Claimed);
        return {CurrencyType::c_pearl, 5};
    }
    void LookAtTheShellJigsawAgain() {
        EXPECT_EQ(Jigsaw(Puzzles::ShellPuzzle).State(), PuzzleState::Claimed);
        EXPECT_FALSE(CanPress("PuzzlePanel/Body/Panel/Content/Claim"));
    }

    CurrencyAmount ClaimTheChest() {
        // The chest has to be running before the completed state is announced on the bus, which
        // here replaces filling the quest and bringing the key.
        Require(game->RunUntil([] { return FindInScenes<BreakablePuzzle>()->OnRunning(); }, 10), "the chest runs");
        PuzzleBusSystem::OnPuzzleStateChanged.Invoke(Puzzles::BreakablePuzzle, PuzzleState::Completed);
        WarpTo(FindInScenes<BreakablePuzzleQuest>()->GetTransform().Position() + Vec3(0, 0, -2));
        Press("BreakableChest/Puzzle/Gauge/Plate/Buttons/Claim");
        Wait(0.5);
        EXPECT_EQ(FindInScenes<BreakablePuzzle>()->CurrentPuzzleState(), PuzzleState::Claimed);
        return {CurrencyType::c_pearl, 25};
    }
    void LookAtTheChestAgain() {
        EXPECT_EQ(FindInScenes<BreakablePuzzle>()->CurrentPuzzleState(), PuzzleState::Claimed);
        // Stands in the same place as for the first claim, so a button that cannot be pressed is
        // not merely one too far away.
        WarpTo(FindInScenes<BreakablePuzzleQuest>()->GetTransform().Position() + Vec3(0, 0, -2));
        EXPECT_FALSE(CanPress("BreakableChest/Puzzle/Gauge/Plate/Buttons/Claim"));
    }

private:
    static RWWeeklyRewardService& Weekly() { return *FindInScenes<RWWeeklyRewardService>(Search::IncludeInactive); }
    static RewardedPrizeSystem& TimedPrize() { return *FindInScenes<RewardedPrizeSystem>(Search::IncludeInactive); }
    static MilestoneController& ConverterTrack() {
        // Several tracks may share this type, so the object's name picks the right one. Inactive
        // objects are searched too, which finds the track even while it is hidden.
        for (MilestoneController* track : FindAllInScenes<MilestoneController>(Search::IncludeInactive)) {
            if (track->GetObject().Name() == "MoldFieldTrack") return *track;
        }
        throw std::runtime_error("the HUD has no track of the electric cells");
    }
    static PuzzleCore& Jigsaw(Puzzles kind) {
        for (PuzzleCore* puzzle : FindAllInScenes<PuzzleCore>(Search::IncludeInactive)) {
            if (puzzle->PuzzleType() == kind) return *puzzle;
        }
        throw std::runtime_error("no such jigsaw");
    }

    std::string taskId;
    int letter = 0;
};

TEST_P(ClaimedPrizeJourney, IsPaidAtItsClaimAndAKillBeforeCollectNeitherLosesNorRepeatsIt) {
    const PrizeCase& prize = GetParam();
    if (prize.inTheDeepSea) {
        StartInTheDeepSea();
    } else {
        StartInTheCoralSea();
    }
    // A failed ASSERT inside a helper returns from that helper alone, so the test has to ask for
    // fatal failures itself before it goes on.
    ASSERT_FALSE(HasFatalFailure());
    std::map<CurrencyType, double> before;
    // The wallet is noted for these two currencies. A row that pays in another needs its type
    // added here, because before[] gives 0 for a missing key.
    for (const CurrencyType type : {CurrencyType::c_fishbone, CurrencyType::c_pearl}) before[type] = Wallet(type);
    const CurrencyAmount won = (this->*prize.claim)();
    ASSERT_FALSE(HasFatalFailure());
    // With nothing won, both wallet checks would hold without proving a payment.
    ASSERT_GT(won.currencyValue, 0);
    // With 40 pearls before and a letter of 3, this is 43 at both checks; a lost payment would
    // show 40 and a repeated one 46.
    const double paid = before[won.currencyType] + won.currencyValue;
    EXPECT_EQ(Wallet(won.currencyType), paid) << "paid at the claim, with the pop-up still up";

    Kill();
    EXPECT_EQ(Wallet(won.currencyType), paid) << "what the claim paid was on the disk";
    (this->*prize.claimAgain)();
    Wait(1);
    EXPECT_EQ(Wallet(won.currencyType), paid) << "the claim was on the disk too";
    log.TakeWarnings();
    log.TakeInfos();
}

// The last argument turns the prize into the test's name, so a new row needs a unique one made of
// letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ClaimedPrizeJourney,
    testing::Values(
        PrizeCase{"WatchTv", &ClaimedPrizeJourney::WatchTheTv, &ClaimedPrizeJourney::LookAtTheTvAgain},
        PrizeCase{"Pass", &ClaimedPrizeJourney::ClaimThePass, &ClaimedPrizeJourney::ClaimThePassAgain},
        PrizeCase{"Calendar", &ClaimedPrizeJourney::TakeTheDay, &ClaimedPrizeJourney::LookAtTheCalendarAgain},
        PrizeCase{"TimedPrize", &ClaimedPrizeJourney::WatchTheTimedPrize,
                  &ClaimedPrizeJourney::LookForTheTimedPrizeAgain},
        PrizeCase{"Task", &ClaimedPrizeJourney::CollectATask, &ClaimedPrizeJourney::CollectTheTaskAgain},
        PrizeCase{"TaskMilestone", &ClaimedPrizeJourney::ClaimAMilestone, &ClaimedPrizeJourney::ClaimTheMilestoneAgain},
        PrizeCase{"ConverterTrack", &ClaimedPrizeJourney::ClaimAConverterStep,
                  &ClaimedPrizeJourney::ClaimTheConverterStepAgain},
        PrizeCase{"Mailbox", &ClaimedPrizeJourney::ClaimALetter, &ClaimedPrizeJourney::ClaimTheLetterAgain},
        PrizeCase{"Jigsaw", &ClaimedPrizeJourney::ClaimTheShellJigsaw, &ClaimedPrizeJourney::LookAtTheShellJigsawAgain},
        PrizeCase{"Chest", &ClaimedPrizeJourney::ClaimTheChest, &ClaimedPrizeJourney::LookAtTheChestAgain, true}),
    [](const testing::TestParamInfo<PrizeCase>& info) { return std::string(info.param.prize); });

}  // namespace
}  // namespace zarv
