#include <numeric>

#include "driver/driver.h"
#include "driver/percentiles.h"
#include "driver/stopwatch.h"
#include "measurements.h"

namespace zarv {

namespace {

/// Draws until the game is ready, each frame as long as its work took, as in a window. Returns the seconds passed.
double LoadAtRealPace(Driver& game) {
    double passed = 0;
    for (double frame = Driver::kFrameSeconds; !game.IsReady(); passed += frame) {
        const Stopwatch work;
        game.Step(true, frame);
        frame = std::max(work.WallSeconds(), Driver::kFrameSeconds);
    }
    return passed;
}

/// How long loading takes when no work takes any time.
double ScriptedSeconds(const std::filesystem::path& data) {
    Driver game({.dataFolder = data});
    game.Ready();
    return game.SecondsPlayed();
}

}  // namespace

void MeasureStartUp(const std::filesystem::path& data, Report& report) {
    constexpr double kMillisecond = 1e-3;
    constexpr double kFirstSecondsOfPlay = 2;
    report.Heading("Start-up, drawn at 540x960");

    // Loading the program and its libraries came before any stopwatch.
    const double secondsBefore = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    const Stopwatch sinceLaunch;
    std::optional<Driver> game(Driver::Options{.dataFolder = data});
    game->Step(true);
    report.AtMost(1, "first frame, s after launch",
                  {secondsBefore + sinceLaunch.WallSeconds(), secondsBefore + sinceLaunch.ProcessorSeconds()});

    const double loadingSeconds = LoadAtRealPace(*game);
    const Driver::FrameTimes loading = game->TakeFrameTimes();
    game->Wait(kFirstSecondsOfPlay, true);
    const Percentiles firstDrawings = Percentiles::Of(game->TakeFrameTimes().draw);
    game.reset();

    report.AtMost(1.5, "added to the loader's scripted waits, s", {loadingSeconds - ScriptedSeconds(data)});
    report.Note("all logic while loading, s",
                {std::reduce(loading.logic.begin(), loading.logic.end()) * kMillisecond,
                 std::reduce(loading.logicOnProcessor.begin(), loading.logicOnProcessor.end()) * kMillisecond});
    report.Note("drawing in the first seconds of play, median ms", {firstDrawings.median});
    report.Note("drawing in the first seconds of play, longest ms", {firstDrawings.max});
}

}  // namespace zarv
