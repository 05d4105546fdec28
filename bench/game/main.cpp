#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "measurements.h"

namespace zarv {
namespace {

namespace fs = std::filesystem;

struct Measurement {
    std::string name;
    void (*measure)(const fs::path& data, Report& report);
    /// Whether it starts from the save that the play left.
    bool needsLateSave = false;
};

/// In a process of its own, so that it inherits no memory and no warm graphics driver. False when a target is missed.
bool MeasureApart(const Measurement& measurement, const fs::path& data, Report& report) {
    if (const pid_t child = fork(); child != 0) {
        int status = EXIT_FAILURE;
        return child > 0 && waitpid(child, &status, 0) == child && status == EXIT_SUCCESS;
    }
    try {
        measurement.measure(data, report);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", measurement.name, error.what());
        std::exit(EXIT_FAILURE);
    }
    std::exit(report.Misses() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

int Measure(int argc, char** argv) {
    const std::vector<Measurement> all{{"play", MeasurePlay},
                                       {"crowd", MeasureCrowd},
                                       {"start-up", MeasureStartUp, true},
                                       {"drawing", MeasureDrawing, true},
                                       {"rebuild", MeasureRebuild}};
    std::vector<std::string> wanted;
    std::string save;
    CLI::App flags("Measures the shipped game against its targets. It takes a few minutes.", "zarvelune-bench-game");
    flags.add_option("measurements", wanted, "Only these")
        ->check(CLI::IsMember({"play", "crowd", "start-up", "drawing", "rebuild"}));
    flags.add_option("--save", save, "A data folder to start up and draw from, in place of the one that play leaves")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(flags, argc, argv);

    const fs::path scratch = fs::temp_directory_path() / fmt::format("zarvelune-bench-{}", getpid());
    const fs::path lateSave = save.empty() ? scratch / "play" : fs::path(save);
    Log::ReplaceSink([](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) fmt::print(stderr, "{}\n", line);
    });
    Report report;
    bool metAll = true;
    for (const Measurement& measurement : all) {
        if (!wanted.empty() && std::ranges::count(wanted, measurement.name) == 0) continue;
        const fs::path data = scratch / measurement.name;
        fs::create_directories(data);
        if (measurement.needsLateSave && fs::exists(lateSave)) fs::copy(lateSave, data);
        metAll &= MeasureApart(measurement, data, report);
    }
    fs::remove_all(scratch);
    return metAll ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace zarv

int main(int argc, char** argv) {
    return zarv::Measure(argc, argv);
}
