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

double ChildrensProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Build(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw Error(fmt::format("the build failed: {}", command));
}

}  // namespace

void MeasureRebuild(const fs::path&, Report& report) {
    report.Heading("Rebuilding the game after a change to one of its files, once");
    const fs::path source = fs::path(ZARVELUNE_SOURCE_DIR) / kChangedSource;
    // The compiler cache would know the file: a real change is compiled.
    const std::string build =
        fmt::format("CCACHE_DISABLE=1 cmake --build '{}' --target zarvelune > /dev/null", ZARVELUNE_BUILD_DIR);
    Build(build);
    fs::last_write_time(source, fs::file_time_type::clock::now());
    const double processorBefore = ChildrensProcessorSeconds();
    const Stopwatch stopwatch;
    Build(build);
    report.AtMost(10, "compiling and linking zarvelune, s",
                  Figure::Once(stopwatch.WallSeconds(), ChildrensProcessorSeconds() - processorBefore));
}

}  // namespace zarv
