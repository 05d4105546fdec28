#include <sys/resource.h>

#include <fstream>
#include <optional>
#include <string>

#include "driver/autoplayer/autoplayer.h"
#include "driver/live_counts.h"
#include "driver/percentiles.h"
#include "driver/stopwatch.h"
#include "game/persistence/storage/data_event_bus.h"
#include "measurements.h"

namespace zarv {
namespace {

constexpr int kLastLevel = 6;
constexpr double kTwoHours = 2 * 60 * 60;
constexpr double kHalfHour = 30 * 60;

double MostMegabytesResident() {
    constexpr double kKilobytesPerMegabyte = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

/// What the process holds in memory now, as the system counts it.
double MegabytesResident() {
    constexpr double kKilobytesPerMegabyte = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(line.find(':') + 1)) / kKilobytesPerMegabyte;
    }
    return 0;
}

/// The resident set is compared from this far into the game, once the first hunting grounds are streamed in.
constexpr double kSettledSeconds = 20 * 60;

/// Notes the frames in which the game saves. Those wait for the disk, whatever else they do.
class SaveWatch : public Tracked {
public:
    SaveWatch() {
        DataEventBus::OnDataSaving.Add(this, [this] { savingFrames.insert(Time::FrameCount() - firstFrame); });
    }

    /// Of the times of the frames since it was made, the longest with a save, or the longest without.
    double Longest(const std::vector<float>& times, bool withSave) const {
        float longest = 0;
        for (std::int64_t frame = 0; frame < std::ssize(times); ++frame) {
            if (savingFrames.contains(frame) == withSave) longest = std::max(longest, times[frame]);
        }
        return longest;
    }

private:
    std::int64_t firstFrame = Time::FrameCount() + 1;
    std::set<std::int64_t> savingFrames;
};

constexpr double kMillisecondsPerSecond = 1000;
/// The play is timed in rounds of this much game time.
constexpr double kRoundSeconds = 60;

/// The autoplayer's play, round by round, on both clocks.
struct Rounds {
    std::vector<double> wallPerGameSecond;
    std::vector<double> processorPerGameSecond;
    double played = 0;
    bool reached = false;
    /// At the end of the first round that reached `kSettledSeconds`.
    std::optional<double> settledResident;

    /// Plays on, in rounds, until the goal is reached or that much time has been played.
    void Play(Autoplayer& player, double seconds, const Autoplayer::Goal& goal = {}) {
        for (const double end = played + seconds; played < end && !reached;) {
            const Stopwatch stopwatch;
            const auto outcome = player.Play(std::min(kRoundSeconds, end - played), goal);
            played += outcome.playedSeconds;
            reached = outcome.reached;
            if (!settledResident && played >= kSettledSeconds) settledResident = MegabytesResident();
            if (outcome.playedSeconds <= 0) continue;
            wallPerGameSecond.push_back(stopwatch.WallSeconds() * kMillisecondsPerSecond / outcome.playedSeconds);
            processorPerGameSecond.push_back(stopwatch.ProcessSeconds() * kMillisecondsPerSecond /
                                             outcome.playedSeconds);
        }
    }
};

/// A rate from times: the game seconds that a second of each clock plays.
Spread TimesRealTime(const std::vector<double>& millisecondsPerGameSecond) {
    std::vector<double> rates;
    for (const double milliseconds : millisecondsPerGameSecond) rates.push_back(kMillisecondsPerSecond / milliseconds);
    return Spread::OfRates(rates);
}

void ReportFrames(const Driver::FrameTimes& times, const SaveWatch& saves, Report& report) {
    const Figure logic{Spread::OfTimes(times.logic), Spread::OfTimes(times.logicOnProcessor)};
    const auto longest = [&](bool withSave) { return Figure::Count(saves.Longest(times.logic, withSave)); };
    report.AtMost(2, "logic of a frame, ms", logic, Held::P99);
    report.AtMost(8, "longest frame without a save (streaming), ms", longest(false));
    report.Note("longest frame with a save, ms", longest(true));
}

/// Returns what was played.
Rounds ReportRunToLastLevel(Driver& game, Autoplayer& player, Report& report) {
    const SaveWatch saves;
    Rounds rounds;
    rounds.Play(player, kTwoHours, Autoplayer::LevelReached(kLastLevel));
    if (!rounds.reached) throw Error(fmt::format("the autoplayer has not reached level {} in two hours", kLastLevel));
    report.Note("minutes played", Figure::Count(std::round(rounds.played / 60)));
    const Figure perGameSecond{Spread::OfTimes(rounds.wallPerGameSecond),
                               Spread::OfTimes(rounds.processorPerGameSecond)};
    report.Note("all the work of a game second, a round's ms", perGameSecond);
    report.AtLeast(50, "times faster than real time",
                   {TimesRealTime(rounds.wallPerGameSecond), TimesRealTime(rounds.processorPerGameSecond)});
    ReportFrames(game.TakeFrameTimes(), saves, report);
    return rounds;
}

/// What is alive depends on where the player is and on how far the camera sees, so the yardstick is a new run of
/// the same save. Beside it is the change over the last half hour: pools fill to what play asks of them and then stay.
void ReportGrowth(Driver& game, const LiveCounts& halfHourBefore, Report& report) {
    const LiveCounts played = LiveCounts::AtRest(game);
    game.Restart();
    const LiveCounts fresh = LiveCounts::AtRest(game);
    const auto compare = [&](std::string_view what, int LiveCounts::* count) {
        report.AtMost(fresh.*count + LiveCounts::Leeway().*count,
                      fmt::format("live {} after two hours ({} on a restart)", what, fresh.*count),
                      Figure::Count(played.*count));
        report.Note(fmt::format("  change over the last half hour (from {})", halfHourBefore.*count),
                    Figure::Count(played.*count - halfHourBefore.*count));
    };
    compare("objects", &LiveCounts::objects);
    compare("tasks", &LiveCounts::tasks);
    compare("tweens", &LiveCounts::tweens);
    compare("subscriptions", &LiveCounts::subscriptions);
}

}  // namespace

void MeasurePlay(const std::filesystem::path& data, Report& report) {
    report.Heading(fmt::format("The autoplayer's run to level {}, not drawn, in rounds of {:.0f} game seconds",
                               kLastLevel, kRoundSeconds));
    Driver game({.dataFolder = data});
    game.Ready();
    game.TakeFrameTimes();

    Autoplayer player(game);
    Rounds rounds = ReportRunToLastLevel(game, player, report);
    rounds.reached = false;
    rounds.Play(player, kTwoHours - kHalfHour - rounds.played);
    const LiveCounts halfHourBefore = LiveCounts::AtRest(game);
    Autoplayer(game).Play(kHalfHour);
    report.AtMost(200, "most resident in two hours, MB", Figure::Count(MostMegabytesResident()));
    if (rounds.settledResident) {
        report.Note(fmt::format("growth of the resident set from the 20th minute ({:.1f} MB) to the end, MB",
                                *rounds.settledResident),
                    Figure::Count(MegabytesResident() - *rounds.settledResident));
    }
    ReportGrowth(game, halfHourBefore, report);
    game.Quit();
}

}  // namespace zarv
