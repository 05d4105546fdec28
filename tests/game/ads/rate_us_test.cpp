/*
 * Checks when RateUsPrompt asks the store for a review, and which analytics events it sends about
 * it. A prompt goes through Init with its remote config, then gets its questions through
 * OnLevelCompleted or ShowRateUs with a level and a time in seconds. Its first delay, counted down
 * by Tick, locks it; after that the level rules and the interval since the last prompt decide. The
 * fixture counts the store calls in asked and gathers the events in PromptEvents.
 */
#include "game/ads/rate_us.h"

#include "platform/publisher/publisher_services.h"
#include "platform/publisher/remote_config.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

/// Keeps the prompt's events, each as its name and its readiness flags.
struct PromptEvents : AnalyticsService {
    std::vector<std::string> sent;
    void SendEvent(std::string_view name, int level, const EventParams& params) override {
        std::string text = fmt::format("{}@{}", name, level);
        for (const auto& [key, value] : params.Entries()) {
            // Entries that are not strings are skipped, so the expected texts below hold just the
            // readiness flags.
            if (const auto* flag = std::get_if<std::string>(&value)) text += fmt::format(" {}={}", key, *flag);
        }
        sent.push_back(text);
    }
    void SendTransaction(std::string_view, int, std::int64_t, std::int64_t, std::string_view) override {}
    void LevelStarted(int, std::string_view) override {}
    void LevelCompleted(int, std::string_view) override {}
};

class RateUsTest : public EngineTest {
protected:
    // The events member has its initializer in the class, so it exists before this body installs
    // it.
    RateUsTest() { PublisherServices::Install(events); }
    /// A prompt switched on, as nothing in the game does, with the store showing every prompt asked for.
    RateUsPrompt Enabled(std::string_view remote) {
        LocalRemoteConfig config;
        config.Merge(remote, "test");
        RateUsPrompt prompt(true);
        prompt.Init(config);
        // The callback counts in this fixture and reports success before it returns, so a prompt
        // is over by the next call. It holds the fixture's address, so the prompt must not outlive
        // the test.
        prompt.storeReview = [this](const std::function<void(bool)>& shown) {
            ++asked;
            shown(true);
        };
        return prompt;
    }

    std::shared_ptr<PromptEvents> events = std::make_shared<PromptEvents>();
    int asked = 0;
};

TEST_F(RateUsTest, AsShippedThePromptIsOffAndOnlySaysSo) {
    RateUsPrompt prompt;
    // Set by hand, as Enabled would switch the prompt on; any call at all would be counted.
    prompt.storeReview = [this](const std::function<void(bool)>&) { ++asked; };
    prompt.Init(PublisherServices::Config());
    prompt.OnLevelCompleted(50, 1e6);
    prompt.ShowRateUs(50, 1e6);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(events->sent.empty());
    EXPECT_EQ(std::ranges::count_if(
                  log.TakeInfos(),
                  [](const std::string& line) { return line.find("Rate Us disabled") != std::string::npos; }),
              2)
        << "once as it is set up, once as it is asked";
}

TEST_F(RateUsTest, ALevelBasedPromptComesPastItsFirstLevelAndThenEveryFewLevels) {
    // A delay and an interval of 0 take the lock and the timer out of play, leaving the levels to
    // decide.
    RateUsPrompt prompt = Enabled(R"({"plarvok_rate_us_first_delay": 0, "plarvok_rate_us_first_level_to_display": 3,
        "plarvok_rate_us_level_frequency": 2, "plarvok_rate_us_display_interval": 0})");
    // Level 3 is not past the first level of 3, so 4 is the first to prompt. Then 5 is one level
    // on and refused, and 6 is two on and prompts again.
    for (const int level : {3, 4, 5, 6}) prompt.OnLevelCompleted(level, level * 10.0);
    EXPECT_EQ(asked, 2);
    EXPECT_THAT(events->sent,
                testing::ElementsAre("RateUsEvent_NotShowCalled@3 is_level_ready=False is_timer_ready=True",
                                     "RateUsEvent_ShowCalled@4",
                                     "RateUsEvent_NotShowCalled@5 is_level_ready=False is_timer_ready=True",
                                     "RateUsEvent_ShowCalled@6"));
}

TEST_F(RateUsTest, TheLevelRulesTakeMinusOneForAnyLevel) {
    const struct {
        // With nothing shown yet, a frequency of 3 refuses level 2 and accepts 3. A first level of
        // 5 still refuses 5 itself and accepts 6.
        int first, frequency, level;
        bool ready;
    } cases[] = {{-1, -1, 0, true}, {-1, 3, 2, false}, {-1, 3, 3, true}, {5, -1, 5, false}, {5, -1, 6, true}};
    for (const auto& [first, frequency, level, ready] : cases) {
        // The doubled braces are how fmt writes a literal brace; the single pairs take the two
        // numbers.
        const RateUsPrompt prompt =
            Enabled(fmt::format(R"({{"plarvok_rate_us_first_delay": 0, "plarvok_rate_us_first_level_to_display": {},
                "plarvok_rate_us_level_frequency": {}}})",
                                first, frequency));
        EXPECT_EQ(prompt.IsLevelReady(level), ready) << first << " " << frequency << " " << level;
    }
}

TEST_F(RateUsTest, AnIncrementalPromptWaitsItsIntervalAfterTheLastAndItsFirstDelayLocksEverything) {
    RateUsPrompt prompt = Enabled(R"({"plarvok_rate_us_first_delay": 2, "plarvok_rate_us_display_logic": "incremental",
        "plarvok_rate_us_display_interval": 100})");
    EXPECT_TRUE(prompt.IsIncremental());
    prompt.ShowRateUs(1, 50);
    EXPECT_EQ(asked, 0) << "locked for its first delay";
    // The lock opens on the tick after its count has run out.
    EXPECT_TRUE(prompt.Tick());
    EXPECT_TRUE(prompt.Tick());
    // A delay of 2 takes three ticks, and the one that opens the lock is the one that returns
    // false.
    EXPECT_FALSE(prompt.Tick());
    EXPECT_FALSE(prompt.IsLocked());
    // The same question as before the ticks, so the lock alone made the difference. The interval
    // of 100 does not hold back a first prompt, even at 50 seconds.
    prompt.ShowRateUs(1, 50);
    EXPECT_EQ(asked, 1) << "never shown, and inside its first interval";
    // Seventy seconds after the prompt at 50 is too soon, while 150 is exactly 100 after it and
    // enough.
    prompt.ShowRateUs(1, 120);
    EXPECT_EQ(asked, 1);
    prompt.ShowRateUs(1, 150);
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace zarv
