#include <sys/resource.h>

#include <cstdlib>

#include "driver/stopwatch.h"
#include "engine/core/errors.h"
#include "measurements.h"

namespace zarv {
namespace {

namespace fs = std::filesystem;

/// An ordinary source file of a feature, which nothing else includes.
constexpr std::string_view kChangedSource = "src/game/player/controller/player_controller.cpp";

/// Where developers build: optimised file by file, so that an edit rebuilds in seconds. The shipped build is optimised
/// across files as well, and is not the one an edit waits for.
constexpr std::string_view kDevelopersBuild = "build/dev";
constexpr double kMostSeconds = 3;
constexpr double kMostMegabytes = 1024;
constexpr double kKilobytesPerMegabyte = 1024;

double ChildrensProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The most memory that any one step of the builds so far held: the compiler or the linker at its largest.
double LargestStepMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

void Build(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw Error(fmt::format("the build failed: {}", command));
}

}  // namespace

void MeasureRebuild(const fs::path&, Report& report) {
    report.Heading("Rebuilding the game in the developers' build after a change to one of its files, once");
    const fs::path sources = ZARVELUNE_SOURCE_DIR;
    const fs::path source = sources / kChangedSource;
    if (!fs::exists(sources / kDevelopersBuild / "build.ninja"))
        Build(fmt::format("cd '{}' && cmake --preset dev > /dev/null", sources.string()));
    // The compiler cache would know the file: a real change is compiled.
    const std::string build = fmt::format("CCACHE_DISABLE=1 cmake --build '{}' --target zarvelune > /dev/null",
                                          (sources / kDevelopersBuild).string());
    Build(build);
    fs::last_write_time(source, fs::file_time_type::clock::now());
    const double processorBefore = ChildrensProcessorSeconds();
    const Stopwatch stopwatch;
    Build(build);
    report.AtMost(kMostSeconds, "compiling and linking zarvelune, s",
                  Figure::Once(stopwatch.WallSeconds(), ChildrensProcessorSeconds() - processorBefore));
    report.AtMost(kMostMegabytes, "the largest step's memory, MB", Figure::Count(LargestStepMegabytes()));
}

}  // namespace zarv
