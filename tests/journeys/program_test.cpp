/*
 * Runs the built programs as child processes and judges them from outside, by exit status, error
 * output, answers and saved files. The window program is tried with settings that must stop it,
 * then started without a sound card and interrupted. The driver is led through two runs on one
 * data folder, the second of which must report what the first had saved.
 */
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "support/child_process.h"
#include "support/journey.h"

namespace zarv {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// A window that nobody sees, on a machine whose sound system has no card.
const std::vector<std::string> kUnseenWindow{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=alsa", "AUDIODEV=hw:99"};

TEST(Program, WhatStopsItFromStartingIsSaidInOneLine) {
    const TemporaryFolder folder;
    folder.Write("file", "");
    const std::string free = folder.Path() / "free";
    const std::string held = folder.Path() / "held";
    // Holds the folder's lock for the whole test, so the case that uses it meets a folder already
    // taken.
    const FolderLock otherGame(held);

    // Each complaint is a piece of text that the error line must contain, mostly the offending
    // flag or path itself.
    const struct {
        std::vector<std::string> flags;
        std::vector<std::string> settings;
        std::string complaint;
    } cases[] = {
        {{"--fly"}, {}, "--fly"},
        {{"--size", "big"}, {}, "big"},
        {{"--data-dir", free}, {"SDL_VIDEODRIVER=x11"}, "display"},
        {{"--data-dir", folder.Path() / "file/below"}, kUnseenWindow, "file/below"},
        {{"--data-dir", "/proc/sys"}, kUnseenWindow, "/proc/sys"},
        {{"--data-dir", held}, kUnseenWindow, "in use by another process"},
        {{"--data-dir", free, "--remote-config", "nowhere.json"}, kUnseenWindow, "nowhere.json"},
        {{}, kUnseenWindow, "no home folder"},
    };
    for (const auto& [flags, settings, complaint] : cases) {
        SCOPED_TRACE(Join(flags, " "));
        ChildProcess program("zarvelune", flags, settings);
        EXPECT_EQ(program.ExitStatus(), EXIT_FAILURE);
        const std::string said = program.ErrorOutput();
        EXPECT_THAT(said, testing::AllOf(StartsWith("zarvelune: "), HasSubstr(complaint)));
        // Exactly one line break: a second line of explanation fails as surely as none.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

TEST(Program, ItStartsQuietlyWithoutASoundCardAndQuitsCleanlyWhenInterrupted) {
    const TemporaryFolder folder;
    ChildProcess program("zarvelune", {"--data-dir", folder.Path(), "--size", "180x320"}, kUnseenWindow);
    // A filled save file shows that the game is up before it is interrupted. IsRunning ends the
    // wait if the program dies early.
    while (program.IsRunning() && folder.Read("storage.json").empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    program.Signal(SIGINT);

    EXPECT_EQ(program.ExitStatus(), EXIT_SUCCESS);
    EXPECT_THAT(program.ErrorOutput(), HasSubstr("Playing without sound"));
    // A single warning or error line, or one without a level, fails this.
    EXPECT_THAT(Split(Trim(program.ErrorOutput()), '\n'), testing::Each(StartsWith("[info]")));
}

/// The driver's program ends at once after `quit`, without tearing the game down, yet everything it saved as it quit
/// is there for the next start, and nothing went wrong on the way out. Undrawn, it never loads the window's, the
/// sound's or the pictures' libraries.
TEST(Program, TheDriverKeepsEverythingItSavedAsItQuit) {
    const TemporaryFolder folder;
    // Plays one run from ready to quit and returns the last state it reported. That state is asked
    // for after the play and just before quitting, so it is what the save should hold.
    const auto play = [&](const std::string& now, const std::string& seconds) {
        ChildProcess driver("zarvelune-driver", {"--data-dir", folder.Path(), "--now", now, "--seed", "3"});
        Json state;
        for (const std::string& command :
             std::vector<std::string>{R"({"do": "ready"})", R"({"do": "autoplay", "seconds": )" + seconds + "}",
                                      R"({"do": "state"})", R"({"do": "quit"})"}) {
            driver.WriteLine(command);
            // If the driver closes its output, the empty object stands in for an answer and fails
            // the check below with the command's name.
            const Json answer = ParseJson(driver.ReadLine().value_or("{}"));
            EXPECT_TRUE(answer.value("ok", false)) << command << " gave " << answer.dump();
            if (answer.contains("level")) state = answer;
            // The libraries are looked up while the driver still runs, since its entry in /proc
            // goes when it ends.
            if (command.find("ready") != std::string::npos) {
                std::ifstream file(fmt::format("/proc/{}/maps", driver.Id()));
                const std::string maps(std::istreambuf_iterator<char>(file), {});
                // Shows that the list was really read; an empty one would pass the checks for
                // absent libraries.
                EXPECT_THAT(maps, HasSubstr("libc.so"));
                EXPECT_THAT(maps, testing::AllOf(Not(HasSubstr("libSDL2")), Not(HasSubstr("libX11")),
                                                 Not(HasSubstr("libpulse")), Not(HasSubstr("libdbus"))));
            }
        }
        EXPECT_EQ(driver.ExitStatus(), EXIT_SUCCESS);
        EXPECT_THAT(driver.ErrorOutput(), testing::AllOf(Not(HasSubstr("[error]")), Not(HasSubstr("[warning]"))));
        return state;
    };

    const Json played = play("2027-03-01 10:00:00", "90");
    // Level 1 with no experience adds up to exactly 1, so more than that means the run gained
    // something worth keeping.
    ASSERT_GT(played.at("experience").get<double>() + played.at("level").get<double>(), 1) << played.dump();
    // Played for 0 seconds, so that the state comes from the save and not from new play.
    const Json again = play("2027-03-01 10:05:00", "0");
    for (const char* kept : {"level", "experience", "wallet", "stats"})
        EXPECT_EQ(again.at(kept), played.at(kept)) << kept;
}

}  // namespace
}  // namespace zarv
