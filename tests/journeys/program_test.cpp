#include <csignal>
#include <thread>

#include "engine/core/strings.h"
#include "support/child_process.h"
#include "support/journey.h"

namespace zarv {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// A window that nobody sees, on a machine whose sound system has no card.
const std::vector<std::string> kUnseenWindow{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=alsa", "AUDIODEV=hw:99"};

TEST(Program, WhatStopsItFromStartingIsSaidInOneLine) {
    const TemporaryFolder folder;
    folder.Write("file", "");
    const std::string free = folder.Path() / "free";
    const std::string held = folder.Path() / "held";
    const FolderLock otherGame(held);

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
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

TEST(Program, ItStartsQuietlyWithoutASoundCardAndQuitsCleanlyWhenInterrupted) {
    const TemporaryFolder folder;
    ChildProcess program("zarvelune", {"--data-dir", folder.Path(), "--size", "180x320"}, kUnseenWindow);
    while (program.IsRunning() && folder.Read("storage.json").empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    program.Signal(SIGINT);

    EXPECT_EQ(program.ExitStatus(), EXIT_SUCCESS);
    EXPECT_THAT(program.ErrorOutput(), HasSubstr("Playing without sound"));
    EXPECT_THAT(Split(Trim(program.ErrorOutput()), '\n'), testing::Each(StartsWith("[info]")));
}

}  // namespace
}  // namespace zarv
