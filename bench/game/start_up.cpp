#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <numeric>

#include "driver/driver.h"
#include "driver/stopwatch.h"
#include "measurements.h"
#include "platform/hosts/large_pages.h"

extern char** environ;

namespace zarv {

namespace {

namespace fs = std::filesystem;

constexpr int kLaunches = 5;

double Seconds(timeval time) {
    constexpr double kMicrosecond = 1e-6;
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * kMicrosecond;
}

/// One launch of the game's program, timed from before it was started.
struct Launch {
    double firstFrame = 0;
    double ready = 0;
    double quit = 0;
    /// The processor time of the whole process, from its start to its end.
    double processor = 0;
};

/// The environment that a player starts the game in: without the setting that this program's own start added, so that
/// the game's program starts itself again, as it does for them.
std::vector<char*> PlayersEnvironment() {
    const std::string added = fmt::format("GLIBC_TUNABLES={}", TunablesWithLargePages(nullptr).value_or(""));
    std::vector<char*> variables;
    for (char** variable = environ; *variable; ++variable) {
        if (*variable != added) variables.push_back(*variable);
    }
    variables.push_back(nullptr);
    return variables;
}

/// Starts the driver of the game on the data, has it draw a frame and then load, and quits.
Launch LaunchOnce(const fs::path& data) {
    const std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "zarvelune-driver";
    std::vector<std::string> words{"zarvelune-driver", "--data-dir", data, "--size", "540x960"};
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> toGame{};
    std::array<int, 2> fromGame{};
    if (pipe(toGame.data()) != 0 || pipe(fromGame.data()) != 0) throw Error("no pipe to the game");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, toGame[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, fromGame[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (const int end : {toGame[0], toGame[1], fromGame[0], fromGame[1]})
        posix_spawn_file_actions_addclose(&files, end);

    std::vector<char*> environment = PlayersEnvironment();
    const Stopwatch sinceLaunch;
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &files, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&files);
    close(toGame[0]);
    close(fromGame[1]);
    if (failed != 0) throw Error(fmt::format("{} does not start", program));

    FILE* commands = fdopen(toGame[1], "w");
    FILE* answers = fdopen(fromGame[0], "r");
    std::array<char, 4096> line{};
    const auto ask = [&](std::string_view command) {
        fmt::print(commands, "{}\n", command);
        std::fflush(commands);
        if (!std::fgets(line.data(), line.size(), answers)) throw Error("the game has stopped answering");
        return sinceLaunch.WallSeconds();
    };
    Launch launch;
    launch.firstFrame = ask(R"({"do": "wait", "seconds": 0.01, "draw": true})");
    launch.ready = ask(R"({"do": "ready"})");
    std::fclose(commands);
    while (std::fgets(line.data(), line.size(), answers)) {
    }
    std::fclose(answers);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Error("the game did not quit cleanly");
    launch.quit = sinceLaunch.WallSeconds();
    launch.processor = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    return launch;
}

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
double ScriptedSeconds(const fs::path& data) {
    Driver game({.dataFolder = data});
    game.Ready();
    return game.SecondsPlayed();
}

}  // namespace

void MeasureStartUp(const fs::path& data, Report& report) {
    constexpr double kFirstSecondsOfPlay = 2;
    report.Heading(fmt::format("Start-up, drawn at 540x960, over {} launches of the program", kLaunches));

    std::vector<double> firstFrames;
    std::vector<double> readies;
    std::vector<double> quits;
    std::vector<double> processor;
    for (int launch = 0; launch < kLaunches; ++launch) {
        // Each launch starts from the same save.
        const fs::path copy = data.parent_path() / fmt::format("{}-launch-{}", data.filename().string(), launch);
        fs::copy(data, copy, fs::copy_options::recursive);
        const Launch timed = LaunchOnce(copy);
        firstFrames.push_back(timed.firstFrame);
        readies.push_back(timed.ready);
        quits.push_back(timed.quit);
        processor.push_back(timed.processor);
    }
    report.AtMost(1, "first frame, s after launch", {Spread::OfTimes(firstFrames)});
    report.Note("loaded on the driver's clock, s after launch", {Spread::OfTimes(readies)});
    report.Note("the whole launch, to the end of its quitting, s",
                {Spread::OfTimes(quits), Spread::OfTimes(processor)});

    std::optional<Driver> game(Driver::Options{.dataFolder = data});
    const double loadingSeconds = LoadAtRealPace(*game);
    game->TakeFrameTimes();
    game->Wait(kFirstSecondsOfPlay, true);
    const Figure firstDrawings{Spread::OfTimes(game->TakeFrameTimes().draw)};
    game.reset();
    report.AtMost(1.5, "added to the loader's scripted waits at a window's pace, s",
                  Figure::Count(loadingSeconds - ScriptedSeconds(data)));
    report.Note("drawing a frame in the first seconds of play, ms", firstDrawings);
}

}  // namespace zarv
