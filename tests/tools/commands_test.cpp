/*
 * Drives the game through Commands, one JSON line in and one JSON answer out, and checks the
 * answers against the Driver behind them. The tests cover bad input, where objects are found,
 * frame times and the hold on the data folder. Some make the driver from the fixture's options,
 * which must be changed before the driver is made from them; the hero's test calls Start instead.
 */
#include "driver/commands.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/input/screen.h"
#include "support/journey.h"

namespace zarv {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using DriverCommands = Journey;

TEST_F(DriverCommands, ABadCommandIsAnsweredAndTheDriverGoesOn) {
    game.emplace(options);
    Commands commands(*game);
    // The lines fail in different ways: no JSON at all, no object, an unknown command, a missing
    // or negative number, an unknown phase and an unknown component. One Commands takes them all,
    // so the good lines below also show that a failure leaves it working.
    for (const std::string_view line :
         {"", "[1]", R"({"do": "fly"})", R"({"do": "wait"})", R"({"do": "wait", "seconds": -1})",
          R"({"do": "touch", "phase": "poke", "x": 1, "y": 1})", R"({"do": "find", "component": "Nope"})"}) {
        EXPECT_THAT(commands.Answer(line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
    EXPECT_EQ(commands.Answer(R"({"do": "wait", "seconds": 3})"), R"({"ok":true})");
    EXPECT_THAT(commands.Answer(R"({"do": "find", "component": "RSceneLoader"})"),
                AllOf(HasSubstr(R"("position":[)"), HasSubstr(R"("fields":{)")));
    EXPECT_FALSE(game->Renderer().HasContext());
}

// The hero's root stays where it was placed while the agent below it swims.
TEST_F(DriverCommands, FindTellsWhereTheHeroAndTheFishAreSeen) {
    Start();
    Commands commands(*game);
    // The doubled braces come out of the format as single ones; only the component's name is
    // filled in.
    const auto find = [&](std::string_view component) {
        return ParseJson(commands.Answer(fmt::format(R"({{"do": "find", "component": "{}"}})", component)))["objects"];
    };
    const auto isOnScreen = [](const Json& object) {
        const Vec2 pixel(object["screen"][0].get<float>(), object["screen"][1].get<float>());
        return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= Screen::Size().x && pixel.y <= Screen::Size().y;
    };
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;

    const Json hero = find("PlayerController").at(0);
    const Json state = ParseJson(commands.Answer(R"({"do": "state"})"));
    EXPECT_EQ(hero["position"], state["position"]);
    // The hero may be off the middle by a quarter of half the screen, which is an eighth of its
    // width or height.
    EXPECT_NEAR(hero["screen"][0].get<float>(), middle.x, middle.x / 4);
    EXPECT_NEAR(hero["screen"][1].get<float>(), middle.y, middle.y / 4);

    // The pen's fish swim just above the hero, in view.
    Json pen = Json::array();
    for (const Json& fish : find("EnemyController")) {
        if (fish["path"].get<std::string>().starts_with("Level1/Prey/Area1001/")) pen.push_back(fish);
    }
    // Without this an empty pen would pass the loop below with nothing checked.
    ASSERT_FALSE(pen.empty());
    for (const Json& fish : pen) EXPECT_TRUE(isOnScreen(fish)) << fish.dump();
    // The ground that holds them lies where it was put, whatever its fish do.
    const Json grounds = find("SpawnerSystem");
    const auto ground = std::ranges::find(grounds, "Level1/Prey/Area1001", [](const Json& one) { return one["path"]; });
    // The iterator is dereferenced next, so a missing ground has to end the test here.
    ASSERT_NE(ground, grounds.end());
    EXPECT_EQ((*ground)["position"], Json::parse("[-3.0, 0.0, -39.0]"));

    // Pixels count downwards, so 80 less is up the screen, which takes the hero towards greater z.
    // The finger is held there for 60 frames, a second of play.
    game->Touch(TouchPhase::Down, middle);
    for (int frame = 0; frame < 60; ++frame) game->Touch(TouchPhase::Move, middle + Vec2(0, -80));
    game->Touch(TouchPhase::Up, middle + Vec2(0, -80));
    const Json swum = find("PlayerController").at(0);
    EXPECT_EQ(swum["position"], ParseJson(commands.Answer(R"({"do": "state"})"))["position"]);
    EXPECT_GT(swum["position"][2].get<float>(), hero["position"][2].get<float>() + 1);
}

// The benchmarks read both columns of the frame times; the driver's commands report the wall clock's alone.
TEST_F(DriverCommands, FrameTimesKeepTheProcessorsColumnOnlyWhenAskedTo) {
    for (const bool onProcessor : {true, false}) {
        options.timesLogicOnProcessor = onProcessor;
        game.emplace(options);
        game->Wait(0.5);
        const Driver::FrameTimes times = game->TakeFrameTimes();
        // Half a second gives 30 frames, at 60 frames a second.
        EXPECT_EQ(times.logic.size(), 30u) << onProcessor;
        EXPECT_EQ(times.logicOnProcessor.size(), onProcessor ? 30u : 0u);
        game.reset();
    }
}

// The driver's program keeps no list of frames, which would grow all game long: its counters come from bins.
TEST_F(DriverCommands, CountersSumUpTheFramesSinceTheLastCountersWithoutKeepingThem) {
    options.keepsEveryFrame = false;
    game.emplace(options);
    Commands commands(*game);
    game->Wait(0.5);
    EXPECT_TRUE(game->TakeFrameTimes().logic.empty());
    const Json logic = ParseJson(commands.Answer(R"({"do": "counters"})"))["logic_ms"];
    EXPECT_GT(logic["max"].get<float>(), 0);
    EXPECT_LE(logic["median"].get<float>(), logic["p99"].get<float>());
    EXPECT_LE(logic["p99"].get<float>(), logic["max"].get<float>());
    // The first counters took the frames with them and none has run since, so the longest is zero
    // again.
    EXPECT_EQ(ParseJson(commands.Answer(R"({"do": "counters"})"))["logic_ms"]["max"].get<float>(), 0);
}

TEST_F(DriverCommands, ADataFolderHasOneHolder) {
    game.emplace(options);
    // The first driver is still alive in the fixture and has the folder of the same options.
    EXPECT_THROW(Driver{options}, FileError);
}

}  // namespace
}  // namespace zarv
