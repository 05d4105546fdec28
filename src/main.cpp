/*
 * Turns the command line into launch options, opens the window, locks the data folder, builds the
 * application and hands control to the window until play ends. Failures travel as exceptions to
 * `main`, which prints them to stderr and returns a failure code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/core/files.h"
#include "engine/core/version.h"
#include "engine/scene/application.h"
#include "game/root/game_registry.h"
#include "game/root/launch.h"
#include "platform/hosts/large_pages.h"
#include "platform/hosts/loader_tables.h"
#include "platform/hosts/process_end.h"
#include "platform/hosts/window_host.h"
#include "platform/hosts/window_size.h"

namespace zarv {
namespace {

// A relative XDG_DATA_HOME is ignored, as the XDG convention asks. With XDG_DATA_HOME=saves and
// HOME=/home/me the result is /home/me/.local/share/zarvelune; an unset or empty HOME then throws.
std::filesystem::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "zarvelune";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/zarvelune";
    throw Error("there is no home folder to save in; give one with --data-dir");
}

int Play(int argc, char** argv) {
    std::string dataDir;
    std::string remoteConfig;
    std::string size = "540x960";
    std::string store;
    bool cheats = false;
    std::string ads;
    CLI::App flags("Zarvelune: eat, grow, and find your way down into the deep.", "zarvelune");
    flags.add_option("--data-dir", dataDir, "Where the game is saved [$XDG_DATA_HOME/zarvelune]")->type_name("DIR");
    flags.add_option("--remote-config", remoteConfig, "A JSON object of values to lay over the shipped ones")
        ->type_name("FILE");
    flags.add_option("--size", size, "The window's size [540x960]")->type_name("WxH");
    flags.add_option("--store", store, "How the local store answers, and what it charges")->type_name("FILE");
    flags.add_flag("--cheats", cheats, "Shows the testers' cheat menu");
    flags.add_option("--ads", ads, "How the local ad network fills, and what its ads earn")->type_name("FILE");
    flags.set_version_flag("--version", fmt::format("zarvelune {}", BuildVersion()));
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // CLI11 signals --help and --version by throwing `CLI::Success`; `exit` prints the text
        // and returns zero. Parse errors are not caught here and reach the handler in `main`.
        return flags.exit(helpOrVersion);
    }

    WindowHost window("Zarvelune", ParseWindowSize(size));
    // The default is looked up only when no folder was given, so --data-dir works even without a
    // HOME.
    const std::filesystem::path dataFolder = dataDir.empty() ? DefaultDataFolder() : std::filesystem::path(dataDir);
    // Declared before the application, so if an exception unwinds, the application is destroyed
    // while the lock is still held.
    const FolderLock lock(dataFolder);
    Application application({GameRegistry(), {Application::ShippedContentFolder()}, dataFolder});
    window.Attach();

    LaunchOptions options;
    if (!remoteConfig.empty()) options.remoteConfig = remoteConfig;
    if (!store.empty()) options.store = store;
    options.cheats = cheats;
    if (!ads.empty()) options.ads = ads;
    LaunchGame(options);
    window.Run(application);
    // The game has saved as it quit.
    EndProcess(EXIT_SUCCESS);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zarv

int main(int argc, char** argv) {
    // This call and the next stand outside the `try`, so the handler below does not cover them.
    zarv::UseLargePages(argv);
    zarv::ReleaseLoaderTables();
    try {
        return zarv::Play(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zarvelune: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
