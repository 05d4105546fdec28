/*
 * Runs a generator on engine time and records its events as text in one string, so a single
 * comparison covers the ticks, their order and their number. It ticks once a second and, when it
 * reaches zero, stops with the interval restored.
 */
#include "game/buildings/energy/generator.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

class EnergyCore : public EngineTest {
protected:
    // All generators of a test write to the same story.
    Generator& MakeGenerator(double interval, double remaining) {
        auto& generator = Spawn(R"({ "components": { "Generator": {} } })").Require<Generator>();
        generator.SetGenerationInterval(interval);
        generator.SetTimeRemaining(remaining);
        generator.OnTimeRemainingUpdated.Add(nullptr, [this](double left) { story += fmt::format("{} ", left); });
        generator.OnGenerationComplete.Add(nullptr, [this] { story += "done "; });
        return generator;
    }

    std::string story;
};

TEST_F(EnergyCore, TheLastTickReportsZeroThenPausesWithAWholeIntervalAndCompletes) {
    Generator& generator = MakeGenerator(5, 1);
    // Added after the recording listener, so it writes behind "done" and shows that the time is
    // already whole when completion is raised.
    generator.OnGenerationComplete.Add(
        nullptr, [&generator, this] { story += fmt::format("at {} ", generator.TimeRemaining()); });
    generator.StartGeneration();
    // A second start must change nothing; the story still holds one tick and one completion.
    generator.StartGeneration();
    Seconds(3.5);
    EXPECT_EQ(story, "0 done at 5 ");
    EXPECT_FALSE(generator.IsRunning());

    // A fractional remainder completes on the first tick that reaches zero.
    story.clear();
    // Ticks leave 1.3, then 0.3, then zero, so two and a half seconds are too few and the third
    // tick completes.
    generator.SetTimeRemaining(2.3);
    generator.StartGeneration();
    Seconds(2.5);
    EXPECT_EQ(story.find("done"), std::string::npos);
    Seconds(1);
    EXPECT_THAT(story, testing::EndsWith("done at 5 "));
}

TEST_F(EnergyCore, StoppingBeforeTheFirstStartKeepsTheTimeAndAnIntervalOfZeroNeverRuns) {
    Generator& generator = MakeGenerator(10, 4);
    generator.StopGeneration();
    EXPECT_EQ(generator.TimeRemaining(), 4);

    Generator& idle = MakeGenerator(0, 4);
    idle.StartGeneration();
    Seconds(6);
    EXPECT_FALSE(idle.IsRunning());
    EXPECT_EQ(story, "");

    generator.StartGeneration();
    // One tick takes 4 to 3. Unlike the stop before the first start, the one below restores the
    // whole interval of 10.
    Seconds(1.5);
    generator.StopGeneration();
    EXPECT_EQ(generator.TimeRemaining(), 10);
    Seconds(3);
    EXPECT_EQ(story, "3 ") << "the second under way at the pause changes nothing";
}

TEST_F(EnergyCore, ADestroyedGeneratorTicksNoMore) {
    Generator& generator = MakeGenerator(3, 3);
    generator.StartGeneration();
    // Time for one tick, from 3 to 2; the destroyed generator adds no other.
    Seconds(1.5);
    Destroy(generator.GetObject());
    Seconds(5);
    EXPECT_EQ(story, "2 ");
}

}  // namespace
}  // namespace zarv
