/*
 * Runs the chosen measurements one after another, each in a child process, and succeeds only if
 * all of them do. The program plays both parts: without `--apart`, `Measure` prepares a scratch
 * folder for each measurement and `MeasureApart` starts the same executable again. With it,
 * `RunApart` does the one measurement named and answers through its exit status. The play comes
 * first because later measurements copy the save it leaves.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "measurements.h"
#include "platform/hosts/large_pages.h"
#include "platform/hosts/loader_tables.h"

extern char** environ;

namespace zarv {
namespace {

namespace fs = std::filesystem;

struct Measurement {
    std::string name;
    void (*measure)(const fs::path& data, Report& report);
    /// Whether it starts from the save that the play left.
    bool needsLateSave = false;
};

const std::vector<Measurement>& All() {
    // The order matters: "play" must stand before the entries marked `true`, which start from its
    // folder. A name added here must also go into the list that the command line checks against,
    // or it cannot be chosen there.
    static const std::vector<Measurement> all{{"play", MeasurePlay},
                                              {"crowd", MeasureCrowd},
                                              {"helpers", MeasureHelpers, true},
                                              {"start-up", MeasureStartUp, true},
                                              {"drawing", MeasureDrawing, true},
                                              {"rebuild", MeasureRebuild},
                                              {"deep-sea", MeasureDeepSea}};
    return all;
}

/// In a process of its own, started from the program's file as a player's game is: it inherits no memory, no warm
/// caches of the game and no graphics driver. False when a target is missed or the measurement failed.
bool MeasureApart(const Measurement& measurement, const fs::path& data) {
    const std::string self = fs::read_symlink("/proc/self/exe");
    // `arguments` points into these strings, so the list must be complete before the pointers are
    // taken and must outlive the spawn.
    std::vector<std::string> words{"zarvelune-bench-game", "--apart", measurement.name, "--data", data};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    // The argument list has to end in a null pointer.
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
    int status = EXIT_FAILURE;
    // A child ended by a signal has not exited in the sense of `WIFEXITED`, so a crash counts as a
    // failure as well.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

int RunApart(const std::string& name, const fs::path& data) {
    const auto found = std::ranges::find(All(), name, &Measurement::name);
    if (found == All().end()) return EXIT_FAILURE;
    Report report;
    // Made before the measurement and printed after it, so that it spans the whole run.
    const MachineLoad load;
    try {
        found->measure(data, report);
    } catch (const std::exception& error) {
        // The exception stops here: the parent sees a failed exit status and goes on to the next
        // measurement.
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
    load.Print();
    return report.Misses() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Measure(int argc, char** argv) {
    std::vector<std::string> wanted;
    std::string save;
    std::string apart;
    std::string apartData;
    CLI::App flags("Measures the shipped game against its targets. It takes a quarter of an hour.",
                   "zarvelune-bench-game");
    flags.add_option("measurements", wanted, "Only these")
        ->check(CLI::IsMember({"play", "crowd", "helpers", "start-up", "drawing", "rebuild", "deep-sea"}));
    flags.add_option("--save", save, "A data folder to start up and draw from, in place of the one that play leaves")
        ->check(CLI::ExistingDirectory);
    // How the program starts itself for each measurement.
    flags.add_option("--apart", apart)->group("");
    flags.add_option("--data", apartData)->group("");
    // On a parse error or a request for help, this macro returns from `Measure` with the parser's
    // exit code.
    CLI11_PARSE(flags, argc, argv);

    // Set before the two parts divide, so that the children drop information lines too.
    Log::ReplaceSink([](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) fmt::print(stderr, "{}\n", line);
    });
    if (!apart.empty()) return RunApart(apart, apartData);

    // The process id keeps runs at the same time out of each other's folders.
    const fs::path scratch = fs::temp_directory_path() / fmt::format("zarvelune-bench-{}", getpid());
    // By default this is the folder that the loop below hands to "play", so the name must match
    // its entry in `All`.
    const fs::path lateSave = save.empty() ? scratch / "play" : fs::path(save);
    Report::PrintHeads();
    bool metAll = true;
    for (const Measurement& measurement : All()) {
        if (!wanted.empty() && std::ranges::count(wanted, measurement.name) == 0) continue;
        const fs::path data = scratch / measurement.name;
        fs::create_directories(data);
        // If "play" was left out and no save was given, the folder does not exist, and the
        // measurement starts on an empty one.
        if (measurement.needsLateSave && fs::exists(lateSave)) fs::copy(lateSave, data);
        // The call stands on the right of `&=`, so it runs even after an earlier miss.
        metAll &= MeasureApart(measurement, data);
    }
    fs::remove_all(scratch);
    return metAll ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace zarv

int main(int argc, char** argv) {
    zarv::UseLargePages(argv);
    zarv::ReleaseLoaderTables();
    return zarv::Measure(argc, argv);
}
