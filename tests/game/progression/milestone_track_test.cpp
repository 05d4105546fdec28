/*
 * Plays a milestone track from made cells to claimed rewards. Make raises the running total that
 * the steps are measured against, each element works out its state from that total and the saved
 * index of the last claimed step, and a press on the claim button pays what is open and moves the
 * index on. The saved index survives outside the track, so a test that wants earlier claims writes
 * it before StartTrack.
 */
#include "game/progression/milestones/milestone_track.h"
#include "game/app/events/hud_events.h"
#include "game/economy/economy_test.h"
#include "game/progression/milestones/milestone_track_hud.h"

namespace zarv {
namespace {

using enum CurrencyType;
using enum MilestoneElementState;

/// A building's track on the shipped economy and screen, with steps of the test's own: 100, 250 and 500 fusion cells
/// made, and a last one that pays a stat bonus.
class MilestoneTrackTest : public EconomyTest {
protected:
    static constexpr std::string_view kSteps = R"([
        {"rewardType": "Currency", "currencyReward": {"currencyType": "c_pearl", "rewardAmount": 30, "milestoneTargetAmount": 100}},
        {"rewardType": "Experience", "experienceReward": {"rewardAmount": 20, "milestoneTargetAmount": 250}},
        {"rewardType": "Currency", "currencyReward": {"currencyType": "c_fishbone", "rewardAmount": 900, "milestoneTargetAmount": 500}},
        {"rewardType": "Upgrade", "upgradeReward": {"statName": "Income", "calculationType": "Ratio", "rewardAmount": 10, "milestoneTargetAmount": 800}}])";

    // The listener records the rewards of each currency pop-up, so an empty list afterwards means
    // that none was asked for.
    void StartTrack() {
        StartEconomy();
        track = &Spawn(fmt::format(R"({{"extends": "milestones/track", "with": {{"configs": {{
            "milestoneType": "MeltingField", "milestoneTargetCurrency": "c_fusioncell_totalConverted",
            "frame": "ui/card", "frameClaimed": "ui/card_done", "elementSettingsList": {}}}}}}})",
                                   kSteps))
                     .Require<MilestoneController>();
        track->Construct(Get<RDataMilestone>());
        EventManager::HUD::OnCurrencyGlobalInfo.Add(track.Get(),
                                                    [this](auto& rewards, auto&&...) { shown.push_back(rewards); });
    }

    static void Make(double cells) { EconomyManager::IncreaseCurrency(c_fusioncell_totalConverted, cells, "test"); }
    Object& Part(std::string_view name) const { return track->GetTransform().FindDescendant(name)->GetObject(); }
    void PressClaim() const { Part("Claim").GetTransform().FindChild("Button")->Require<Button>().OnClick.Invoke(); }
    bool ClaimShows() const { return Part("Claim").ActiveSelf(); }

    // Asks each element anew, so the states follow the wallet without another Show.
    std::vector<MilestoneElementState> States() const {
        std::vector<MilestoneElementState> states;
        for (const auto& element : track->Require<MilestoneHUD>().RewardLayout().Elements())
            states.push_back(element->CheckForClaimable());
        return states;
    }

    Ref<MilestoneController> track;
    std::vector<std::vector<CurrencyAmount>> shown;
};

TEST_F(MilestoneTrackTest, OneClaimTakesEveryOpenStepAndPaysBeforeThePopUpIsCollected) {
    StartTrack();
    EXPECT_EQ(track->LocalData().currentIndex, -1);
    EXPECT_FALSE(track->HasClaimable());
    EXPECT_FALSE(ClaimShows());

    Make(300);
    track->Show();
    // 300 cells reach the targets 100 and 250 but not 500 or 800; targets are totals, not amounts
    // on top of the step before.
    EXPECT_EQ(States(), (std::vector{Claimable, Claimable, Lock, Lock}));
    EXPECT_TRUE(ClaimShows());
    const int experience = ExperienceManager::GetCurrentAndMaxExp().first;
    PressClaim();
    // Paid at the claim: quitting with the pop-up still open loses nothing.
    EXPECT_EQ(Wallet(c_pearl), 30);
    EXPECT_EQ(ExperienceManager::GetCurrentAndMaxExp().first, experience + 20);
    ASSERT_EQ(shown.size(), 1u);
    // Experience is paid to the player's level, but the pop-up lists it as the currency
    // mq_experience.
    EXPECT_EQ(shown[0], (std::vector<CurrencyAmount>{{c_pearl, 30}, {mq_experience, 20}}));
    EXPECT_EQ(States(), (std::vector{Claimed, Claimed, Lock, Lock}));
    EXPECT_FALSE(ClaimShows());
    // The button is hidden by now, yet its click can still be invoked; a repeated press must not
    // pay again.
    PressClaim();
    EXPECT_EQ(Wallet(c_pearl), 30);

    EXPECT_EQ(Get<RDataMilestone>().GetMilestoneData(MilestoneType::MeltingField).currentIndex, 1);
    EXPECT_NEAR(track->LocalData().ProgressAmount(), 0.25 + 0.018, 1e-6);
    Make(300);
    EXPECT_EQ(States(), (std::vector{Claimed, Claimed, Claimable, Lock}));
    EXPECT_TRUE(track->HasClaimable());
    // Spending below a step's target before it is claimed closes it again.
    EconomyManager::DecreaseCurrency(c_fusioncell_totalConverted, 200, "test");
    // 600 - 200 = 400 is below 500. The first two steps stay claimed, because for them the saved
    // index decides.
    EXPECT_EQ(States(), (std::vector{Claimed, Claimed, Lock, Lock}));
}

TEST_F(MilestoneTrackTest, AStatBonusAloneIsAppliedAtOnceWithoutAPopUp) {
    // Index 2 marks the first three steps as claimed and leaves the stat bonus at 800 as the one
    // step to open.
    Get<RDataMilestone>().SetMilestoneData(MilestoneType::MeltingField, {.currentIndex = 2});
    StartTrack();
    const double income = Stat(StatName::Income);
    Make(800);
    track->Show();
    ASSERT_TRUE(track->HasClaimable());
    PressClaim();
    EXPECT_TRUE(shown.empty());
    EXPECT_GT(Stat(StatName::Income), income);
    EXPECT_EQ(Get<RDataMilestone>().GetMilestoneData(MilestoneType::MeltingField).currentIndex, 3);
    EXPECT_EQ(IMilestone::Find(MilestoneType::MeltingField), track.Get());
    EXPECT_EQ(IMilestone::Find(MilestoneType::MoldField), nullptr);
}

TEST_F(MilestoneTrackTest, ASavedIndexBeyondTheStepsClaimsThemAll) {
    Get<RDataMilestone>().SetMilestoneData(MilestoneType::MeltingField, {.currentIndex = 9});
    StartTrack();
    // 1000 cells reach all four targets, so only the saved index keeps the steps from being
    // claimable.
    Make(1000);
    EXPECT_EQ(States(), (std::vector{Claimed, Claimed, Claimed, Claimed}));
    EXPECT_FALSE(track->HasClaimable());
}

}  // namespace
}  // namespace zarv
