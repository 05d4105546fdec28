/*
 * Checks the rewarded-video pass, whose general and weekly tracks both count the same video event
 * but keep their own progress and claims. StartPass lays the two reward tracks over the remote
 * config, spawns the panel, and injects it from a container built for the test. Tests then call
 * Watch to report finished videos, claim through the track services, and compare the wallet, the
 * pop-ups and the rows on screen. A separate test covers how the weekly track picks its reward
 * table for a player's level.
 */
#include "engine/injection/container.h"
#include "engine/injection/container_builder.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/app/events/hud_events.h"
#include "game/app/services/expire_service.h"
#include "game/economy/economy_test.h"
#include "game/framework/project_properties.h"
#include "game/rewards/pass/rw_pass_screens.h"
#include "game/rewards/pass/rw_pass_services.h"

namespace zarv {
namespace {

using enum CurrencyType;

// With tables 1, 5 and 10, level 5 gets its own, while 7 and 12 both get table 1. With tables 3
// and 8, level 2 lies below both and gets table 8. The last case lists 8 before 3, so an exact
// match must not depend on the order.
TEST(RWWeeklyTables, ALevelGetsItsOwnTableElseTheLowestElseTheHighest) {
    const auto tables = [](std::vector<int> levels) {
        RWWeeklyRemoteData data;
        // Each table pays as many pearls as its level, so the amount that comes back tells which
        // table was chosen.
        for (const int level : levels) data.Rewards.push_back({level, {{c_pearl, static_cast<double>(level)}}});
        return data;
    };
    const std::vector<std::tuple<std::vector<int>, int, double>> cases = {
        {{1, 5, 10}, 5, 5}, {{1, 5, 10}, 7, 1}, {{1, 5, 10}, 12, 1}, {{3, 8}, 2, 8}, {{8, 3}, 3, 3}};
    for (const auto& [levels, level, table] : cases)
        EXPECT_EQ(tables(levels).GetRewards(level), (std::vector<RWRewardData>{{c_pearl, table}})) << level;
    EXPECT_TRUE(tables({}).GetRewards(4).empty()) << "no table, no rewards";
}

/// The shipped pass and its panel, on tracks of the test's own: five videos a step on both.
class PassTest : public EconomyTest {
protected:
    // PerStep is left out here to exercise the default, and the second currency is given as a
    // number to show that both spellings are read.
    static constexpr std::string_view kGeneral = R"({"RequirementLevel": 1, "Rewards": [
        {"Currency": "c_pearl", "Amount": 2}, {"Currency": 1, "Amount": 300}, {"Currency": "c_pearl", "Amount": 4},
        {"Currency": "c_pearl", "Amount": 8}]})";
    static constexpr std::string_view kWeekly = R"({"RequirementLevel": 1, "PerStep": 5, "Rewards": [
        {"Level": 1, "Rewards": [{"Currency": "c_pearl", "Amount": 1}, {"Currency": "c_pearl", "Amount": 3},
                                 {"Currency": "c_pearl", "Amount": 5}]}]})";

    // The config must be merged before the economy starts, and the panel must be injected before
    // the system is reported up, since the frames after that are what open the tracks.
    void StartPass(std::string_view general = kGeneral, std::string_view weekly = kWeekly) {
        remote->Merge(nlohmann::json{{"rw_pass_general_reward", std::string(general)},
                                     {"rw_pass_weekly_reward", std::string(weekly)}}
                          .dump(),
                      "test");
        StartEconomy();
        pass = Spawn(R"({"name": "MasterCanvas", "canvas": 0, "children": [{"extends": "rewards/pass"}]})");
        ContainerBuilder builder;
        builder.Register<ExpireService>(Lifetime::Singleton).As<IExpireService>();
        RegisterPassServices(builder);
        // The container is kept in the fixture, not in a local, so the services it holds are still
        // there after this method returns.
        passContainer.emplace().Build(std::move(builder));
        passContainer->Inject(*pass);
        EventManager::HUD::OnCurrencyGlobalInfo.Add(pass.Get(),
                                                    [this](auto& rewards, const Action& collect, auto&&...) {
                                                        shown.push_back(rewards);
                                                        // Stored but not called, so a test can check whether
                                                        // a pop-up was handed an action to run.
                                                        collects.push_back(collect);
                                                    });
        GlobalProjectProperties::SetSystemUpAndRunning(true);
        Frames(3);
    }

    template <class T>
    T& Find() const {
        return *pass->FindInChildren<T>(Search::IncludeInactive);
    }
    // Raises the event for a finished video directly, so no advert has to be played.
    static void Watch(int videos) {
        for (int i = 0; i < videos; ++i) RAdManager::OnRwSeen.Invoke();
    }
    // Turns each row into "state needed fill", as in "lock 15 0.4". Done is tested before Claim,
    // so a row showing both would read as done.
    std::vector<std::string> RowStates(RWUIView& list) const {
        std::vector<std::string> states;
        for (const auto& row : list.Items()) {
            const auto on = [&](std::string_view part) {
                return row->GetTransform().FindChild(part)->GetObject().ActiveSelf();
            };
            const float fill =
                row->GetTransform().FindChild("Progress/Fill")->GetObject().Require<Image>().FillAmount();
            states.push_back(
                fmt::format("{} {} {:.1f}",
                            on("Done")    ? "done"
                            : on("Claim") ? "claim"
                                          : "lock",
                            row->GetTransform().FindChild("Needs/Count")->GetObject().Require<Text>().GetText(), fill));
        }
        return states;
    }

    Ref<Object> pass;
    std::optional<Container> passContainer;
    std::vector<std::vector<CurrencyAmount>> shown;
    std::vector<Action> collects;
};

// Four videos fall one short of the first step, and twelve in all cover steps 0 and 1, which need
// 5 and 10, but not step 2, which needs 15.
TEST_F(PassTest, EveryFinishedVideoCountsOnBothTracksAndAStepClaimsOnlyOnceItsVideosAreSeen) {
    StartPass();
    auto& general = Find<RWGeneralRewardService>();
    auto& weekly = Find<RWWeeklyRewardService>();
    ASSERT_TRUE(Find<RWGeneralService>().Initialized());
    EXPECT_EQ(general.GetPerStep(), 5) << "five by default";

    Watch(4);
    EXPECT_FALSE(general.CanClaim(0));
    EXPECT_FALSE(general.Claim(0)) << "a claim asks for the step's videos too";
    EXPECT_TRUE(collects.empty());

    Watch(8);
    EXPECT_EQ(general.GetSeenRWCount(), 12);
    EXPECT_EQ(weekly.GetSeenRWCount(), 12);
    EXPECT_TRUE(general.CanClaim(0));
    EXPECT_TRUE(general.CanClaim(1));
    EXPECT_FALSE(general.CanClaim(2));
    EXPECT_EQ(general.GetRequireRWCount(2), 15);
    EXPECT_EQ(general.GetReward(1), (RWRewardData{c_fishbone, 300})) << "a currency by its number reads alike";

    Find<RWGeneralUIView>().Show();
    // The third row's bar counts only its own step: 12 videos less the 10 of the earlier steps,
    // out of 5, gives 0.4.
    EXPECT_EQ(RowStates(Find<RWGeneralUIView>()),
              (std::vector<std::string>{"claim 5 1.0", "claim 10 1.0", "lock 15 0.4", "lock 20 0.0"}));

    EXPECT_EQ(general.ClaimAll(), (std::vector<RWRewardData>{{c_pearl, 2}, {c_fishbone, 300}}));
    // Both rewards arrive in a single pop-up, and the refused claim above added none.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (std::vector<CurrencyAmount>{{c_pearl, 2}, {c_fishbone, 300}}));
    EXPECT_FALSE(collects[0]) << "paid at the claim: the pop-up only shows it";
    EXPECT_EQ(Wallet(c_pearl), 2);
    EXPECT_EQ(Wallet(c_fishbone), 300);
    EXPECT_FALSE(general.IsThereAnyToClaim());
    EXPECT_EQ(RowStates(Find<RWGeneralUIView>())[0], "done 5 1.0");
    EXPECT_TRUE(weekly.IsThereAnyToClaim()) << "the weekly track keeps its own";
}

// The position runs from 0 at the top of the list, and an empty optional means that no scrolling
// is wanted; returning 0 there would throw the player back to the first row.
TEST_F(PassTest, AListOpensAtItsFirstClaimableRowElseAtTheRowBeingWatchedToward) {
    StartPass();
    auto& general = Find<RWGeneralRewardService>();
    const auto at = [&] { return RWScrollHandler::TargetPosition(general, 250); };
    EXPECT_EQ(at(), 0.f) << "a fresh track opens at its first row";
    Watch(12);
    EXPECT_EQ(at(), 0.f) << "the first of two claimable rows";
    general.ClaimAll();
    EXPECT_EQ(at(), 0.5f) << "nothing to claim: the third of four rows, three videos away";
    // The total becomes 22, past the 20 that the fourth row needs, so the two remaining rows are
    // claimed together.
    Watch(10);
    general.ClaimAll();
    EXPECT_EQ(at(), std::nullopt) << "all collected, the list stays where it is";
}

// Three videos would already fill three steps at one video a step, so a count of 0 shows that they
// were dropped and not merely held back.
TEST_F(PassTest, ATrackIsClosedUntilItsLevelAndCountsNoVideoMeanwhile) {
    StartPass(R"({"RequirementLevel": 3, "PerStep": 1, "Rewards": [{"Currency": "c_pearl", "Amount": 2}]})");
    auto& general = Find<RWGeneralRewardService>();
    Watch(3);
    EXPECT_EQ(general.GetSeenRWCount(), 0);
    EXPECT_FALSE(general.IsThereAnyToClaim());
    for (int level = 0; level < 2; ++level) {
        // Read again on each pass, because the experience still missing has to be worked out for
        // the level the player is on now.
        const auto [experience, needed] = ExperienceManager::GetCurrentAndMaxExp();
        ExperienceManager::Gain(static_cast<float>(needed - experience), true);
    }
    Seconds(1.2);
    // One video is enough with PerStep at 1, provided the second or so before it has let the track
    // open.
    Watch(1);
    EXPECT_TRUE(general.IsThereAnyToClaim());
}

// Six videos and one claim give the old week something to lose. After seven days the count and the
// claim must be gone, and the rows must be rebuilt in place of the old ones.
TEST_F(PassTest, AWeekThatEndsWhileTheGameRunsStartsAfreshWithOneListOfRows) {
    StartPass();
    auto& weekly = Find<RWWeeklyRewardService>();
    auto& list = Find<RWWeeklyUIView>();
    std::vector<int> counts;
    Find<RWWeeklyService>().OnRWCountChanged.Add(pass.Get(), [&](int count) { counts.push_back(count); });
    Watch(6);
    weekly.Claim(0);
    ASSERT_EQ(list.Items().size(), 3u);
    // Copied before the jump, so that the new end can be measured against the old one.
    const DateTime firstEnd = Find<RWWeeklyLifeTimeService>().Time().GetEventEndDate();

    WallClock::Advance(7 * 86400);
    Seconds(2);
    Frames(5);
    EXPECT_EQ(weekly.GetSeenRWCount(), 0);
    EXPECT_FALSE(weekly.IsClaimed(0));
    EXPECT_EQ(counts.back(), 0);
    // The new end lies one week after the old one, with three seconds of slack for the time at
    // which the restart was noticed.
    EXPECT_NEAR((Find<RWWeeklyLifeTimeService>().Time().GetEventEndDate() - firstEnd).TotalSeconds(), 7 * 86400.0, 3);
    EXPECT_EQ(list.Items().size(), 3u);
    Frames();
    // Three rows and the template make four children; a second set added without removing the
    // first would make seven.
    EXPECT_EQ(list.GetTransform().FindChild("List/Viewport/Rows")->ChildCount(), 3 + 1)
        << "the rows and their template";
}

}  // namespace
}  // namespace zarv
