/*
 * Feeds remote-config JSON into InterstitialRules and checks the AdShowResult that Decide gives
 * for a time, a level and an ad-free flag. Rules() reads the values once, after which
 * InterstitialShown, RewardedClosed and Tick move the state that the next question is judged by.
 * Times are plain numbers of seconds handed in by the test, so nothing here waits on a clock. The
 * expected answers name the rule that refused, so a case has to satisfy the other rules for its
 * own to be seen.
 */
#include "game/ads/interstitial_rules.h"

#include "platform/publisher/remote_config.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

class InterstitialRulesTest : public EngineTest {
protected:
    // The config is gone once this returns, so the rules have to work from what
    // InitInterstitialRules read out of it. Played time goes in as milliseconds, unlike the
    // seconds given to Decide.
    InterstitialRules Rules(std::string_view values, std::int64_t playedMilliseconds = 0) {
        LocalRemoteConfig config;
        config.Merge(values, "test");
        InterstitialRules rules;
        rules.InitInterstitialRules(config, playedMilliseconds);
        return rules;
    }
    // Asks with the ad-free flag off and drops the report, for tests that need just the answer.
    static AdShowResult Ask(const InterstitialRules& rules, double now, int level) {
        EventParams report;
        return rules.Decide(now, level, false, report);
    }
};

TEST_F(InterstitialRulesTest, BeforeItsRulesAreReadNothingIsShown) {
    EventParams report;
    EXPECT_EQ(InterstitialRules().Decide(500, 50, false, report), AdShowResult::InterstitialDisabled);
}

TEST_F(InterstitialRulesTest, TheDefaultLevelRulesWaitPastLevelFifteenAndThenEverySecondLevel) {
    InterstitialRules rules = Rules("{}");
    for (int level = 1; level <= 15; ++level) EXPECT_EQ(Ask(rules, 10, level), AdShowResult::LevelNotReached);
    EXPECT_EQ(Ask(rules, 10, 16), AdShowResult::Allowed) << "level_based needs no time since the start";
    // Level 16 becomes the mark for the frequency: 17 is one level on and refused, 18 is two on
    // and allowed. Asking 100 seconds later keeps the interval from being what refuses.
    rules.InterstitialShown(100, 16);
    EXPECT_EQ(Ask(rules, 200, 17), AdShowResult::LevelFrequency);
    EXPECT_EQ(Ask(rules, 200, 18), AdShowResult::Allowed);
}

TEST_F(InterstitialRulesTest, TheIntervalCountsFromTheLastInterstitialAndTheLastRewardedVideo) {
    struct Case {
        std::string_view values;
        double shownAt, rewardedAt, askedAt;
        AdShowResult expected;
    };
    // Minus one switches off both level rules, leaving the timer to decide.
    const std::string_view noLevels = R"({"plarvok_ads_interstitial_first_level_to_display": -1,
                                          "plarvok_ads_interstitial_level_frequency": -1})";
    // A zero in shownAt or rewardedAt means that the event never happened. The rewarded video at
    // 200 holds back an ad at 230 but not at 261, and with its reset switched off 230 is allowed
    // as well. Under "all", with nothing shown yet, the wait runs from the start: 89 is refused
    // and 90 allowed.
    for (const Case& test : {
             Case{noLevels, 100, 0, 130, AdShowResult::TimerCooldown},
             Case{noLevels, 100, 0, 160, AdShowResult::Allowed},
             Case{noLevels, 0, 200, 230, AdShowResult::TimerCooldown},
             Case{noLevels, 0, 200, 261, AdShowResult::Allowed},
             Case{R"({"plarvok_ads_rewarded_resets_interstitial_timer": false,
                      "plarvok_ads_interstitial_first_level_to_display": -1})",
                  0, 200, 230, AdShowResult::Allowed},
             Case{R"({"plarvok_ads_display_logic": "all", "plarvok_ads_interstitial_first_level_to_display": -1,
                      "plarvok_ads_interstitial_level_frequency": -1})",
                  0, 0, 89, AdShowResult::TimerCooldown},
             Case{R"({"plarvok_ads_display_logic": "all", "plarvok_ads_interstitial_first_level_to_display": -1,
                      "plarvok_ads_interstitial_level_frequency": -1})",
                  0, 0, 90, AdShowResult::Allowed},
             Case{R"({"plarvok_ads_display_logic": "incremental"})", 0, 0, 95, AdShowResult::Allowed},
             Case{R"({"plarvok_interstitial_enabled": false})", 0, 0, 500, AdShowResult::InterstitialDisabled},
         }) {
        InterstitialRules rules = Rules(test.values);
        // Both events are recorded at level 1, nineteen below the level asked about, so the level
        // frequency is long satisfied.
        if (test.shownAt > 0) rules.InterstitialShown(test.shownAt, 1);
        if (test.rewardedAt > 0) rules.RewardedClosed(test.rewardedAt, 1);
        EXPECT_EQ(Ask(rules, test.askedAt, 20), test.expected) << test.values << " at " << test.askedAt;
    }
}

TEST_F(InterstitialRulesTest, TheFirstDelayCountsEarlierPlayAndOpensOnTheTickAfterItRunsOut) {
    // The 120,000 milliseconds already played take 120 seconds off the delay of 300.
    InterstitialRules rules = Rules(R"({"plarvok_ads_first_interstitial_delay": 300})", 120'000);
    EXPECT_EQ(rules.RemainingFirstDelay(), 180);
    int ticks = 0;
    while (rules.IsLocked()) {
        EXPECT_EQ(Ask(rules, 1000, 50), AdShowResult::FirstDelayLock);
        rules.Tick();
        ++ticks;
    }
    // One tick for each of the 180 seconds left, and one more that opens the lock.
    EXPECT_EQ(ticks, 181);
    EXPECT_EQ(Ask(rules, 1000, 50), AdShowResult::Allowed);
    EXPECT_FALSE(Rules(R"({"plarvok_ads_first_interstitial_delay": 300})", 300'000).IsLocked());
}

TEST_F(InterstitialRulesTest, EachAnswerIsReportedWithWhatDecidedIt) {
    const InterstitialRules rules = Rules("{}");
    EventParams report;
    rules.Decide(42.7, 3, false, report);
    // ElementsAre also fixes the order of the entries. The time 42.7 is reported as 42, its
    // fraction dropped, and the last entry is the limit that refused level 3.
    EXPECT_THAT(report.Entries(),
                testing::ElementsAre(EventParams::Entry{"result", std::string("LevelNotReached")},
                                     EventParams::Entry{"display_logic", std::string("level_based")},
                                     EventParams::Entry{"level", 3}, EventParams::Entry{"time_since_start", 42},
                                     EventParams::Entry{"first_level_to_display", 15}));
    EventParams adFree;
    EXPECT_EQ(rules.Decide(500, 40, true, adFree), AdShowResult::AdFreePeriod);
}

}  // namespace
}  // namespace zarv
