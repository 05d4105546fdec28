/*
 * Counts how many steps fit into rounds of wall time, and reads the result as a rate or as the
 * time of a frame. `Count` stores the frames and both clocks' times of each round, and the two
 * readers total them, so long rounds weigh more than short ones.
 */
#include "frame_rounds.h"

#include <algorithm>

#include "driver/stopwatch.h"

namespace zarv {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

}  // namespace

FrameRounds FrameRounds::Count(int rounds, double wallSecondsARound, const std::function<void()>& step) {
    FrameRounds counted;
    for (int round = 0; round < rounds; ++round) {
        const Stopwatch stopwatch;
        int frames = 0;
        // The clock is read before each step, so a round ends late by part of a step. With steps
        // of 300 ms, a round of 2 s holds 7 frames and lasts 2.1 s, which is why the time measured
        // is stored and not the time asked for.
        for (; stopwatch.WallSeconds() < wallSecondsARound; ++frames) step();
        counted.rounds.push_back({frames, stopwatch.WallSeconds(), stopwatch.ProcessSeconds()});
    }
    return counted;
}

Figure FrameRounds::Rate() const {
    int frames = 0;
    double seconds = 0;
    // Starting from the first round gives the minimum a real rate to begin with; no rounds give 0.
    double slowest = rounds.empty() ? 0 : rounds.front().frames / rounds.front().wallSeconds;
    for (const Round& round : rounds) {
        frames += round.frames;
        seconds += round.wallSeconds;
        slowest = std::min(slowest, round.frames / round.wallSeconds);
    }
    // Rounds of 120 and 60 frames, 2 s each, give 180 / 4 = 45, with 30 as the slowest.
    return {{seconds > 0 ? frames / seconds : 0, slowest}};
}

Figure FrameRounds::FrameMilliseconds() const {
    int frames = 0;
    Spread wall;
    Spread processor;
    for (const Round& round : rounds) {
        frames += round.frames;
        // Until the division below, `median` holds a running sum; it ends as the mean over all
        // frames, while `p99` holds the mean frame of the worst round.
        wall.median += round.wallSeconds;
        processor.median += round.processorSeconds;
        wall.p99 = std::max(wall.p99, round.wallSeconds / round.frames);
        processor.p99 = std::max(processor.p99, round.processorSeconds / round.frames);
    }
    // Returns before the sums are divided by zero.
    if (frames == 0) return {wall, processor};
    wall.median /= frames;
    processor.median /= frames;
    for (Spread* spread : {&wall, &processor}) {
        spread->median *= kMillisecondsPerSecond;
        spread->p99 *= kMillisecondsPerSecond;
    }
    return {wall, processor};
}

}  // namespace zarv
