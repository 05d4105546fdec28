#include <sys/resource.h>

#include "driver/autoplayer/autoplayer.h"
#include "driver/live_counts.h"
#include "driver/percentiles.h"
#include "driver/stopwatch.h"
#include "game/persistence/storage/data_event_bus.h"
#include "measurements.h"

namespace zarv {
namespace {

constexpr int kLastLevel = 7;
constexpr double kTwoHours = 2 * 60 * 60;
constexpr double kHalfHour = 30 * 60;

double MostMegabytesResident() {
    constexpr double kKilobytesPerMegabyte = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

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

void ReportFrames(const Driver::FrameTimes& times, const SaveWatch& saves, Report& report) {
    const Percentiles wall = Percentiles::Of(times.logic);
    const Percentiles processor = Percentiles::Of(times.logicOnProcessor);
    const auto longest = [&](bool withSave) {
        return Figure{saves.Longest(times.logic, withSave), saves.Longest(times.logicOnProcessor, withSave)};
    };
    report.Note("logic, median ms", {wall.median, processor.median});
    report.AtMost(2, "logic, 99th percentile ms", {wall.p99, processor.p99});
    report.AtMost(8, "longest frame without a save (streaming), ms", longest(false));
    report.Note("longest frame with a save, ms", longest(true));
}

/// Returns the seconds played.
double ReportRunToLastLevel(Driver& game, Report& report) {
    const SaveWatch saves;
    const Stopwatch stopwatch;
    const auto [played, reached] = Autoplayer(game).Play(kTwoHours, Autoplayer::LevelReached(kLastLevel));
    if (!reached) throw Error("the autoplayer has not reached level 7 in two hours");
    report.Note("minutes played", {std::round(played / 60)});
    report.AtLeast(50, "times faster than real time",
                   {played / stopwatch.WallSeconds(), played / stopwatch.ProcessorSeconds()});
    ReportFrames(game.TakeFrameTimes(), saves, report);
    return played;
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
                      {static_cast<double>(played.*count)});
        report.Note(fmt::format("  change over the last half hour (from {})", halfHourBefore.*count),
                    {static_cast<double>(played.*count - halfHourBefore.*count)});
    };
    compare("objects", &LiveCounts::objects);
    compare("tasks", &LiveCounts::tasks);
    compare("tweens", &LiveCounts::tweens);
    compare("subscriptions", &LiveCounts::subscriptions);
}

}  // namespace

void MeasurePlay(const std::filesystem::path& data, Report& report) {
    report.Heading("The autoplayer's run to level 7, not drawn");
    Driver game({.dataFolder = data});
    game.Ready();
    game.TakeFrameTimes();

    const double played = ReportRunToLastLevel(game, report);
    Autoplayer(game).Play(kTwoHours - kHalfHour - played);
    const LiveCounts halfHourBefore = LiveCounts::AtRest(game);
    Autoplayer(game).Play(kHalfHour);
    report.AtMost(200, "most resident in two hours, MB", {MostMegabytesResident()});
    ReportGrowth(game, halfHourBefore, report);
    game.Quit();
}

}  // namespace zarv
