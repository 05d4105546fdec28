/*
 * Runs the game under a driver and answers JSON commands read line by line from standard input.
 * main hands over to Serve, which turns the flags into driver options, starts the driver and loops
 * until a quit command or the end of input. Each line goes through Answer, which handles warp
 * itself and passes everything else to Commands. An exception that escapes the loop or the setup
 * ends the program with a message on standard error and a failure code.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "driver/commands.h"
#include "engine/core/json.h"
#include "game/player/controller/player_event_bus.h"
#include "platform/hosts/window_size.h"

namespace zarv {
namespace {

namespace fs = std::filesystem;

/// Long enough for the camera to catch up and the nearby scenery to stream in.
constexpr double kSecondsToSettle = 0.5;

/// The driver's line protocol and one command more, `{"do": "warp", "to": [x, y, z]}`, which puts the creature there
/// at once. It is for pictures of far places, never for play: the game itself is still changed only by touches.
std::string Answer(Driver& driver, Commands& commands, const std::string& line) {
    Json command;
    try {
        command = ParseJson(line);
    } catch (const std::exception&) {
        // A line that does not parse still goes to Commands, so the reply to bad input comes from
        // one place.
        return commands.Answer(line);
    }
    // The object check must come first, since value() throws on any other kind of JSON.
    if (!command.is_object() || command.value("do", "") != "warp") return commands.Answer(line);
    const Json& to = command.value("to", Json());
    if (!to.is_array() || to.size() != 3 || !std::ranges::all_of(to, [](const Json& at) { return at.is_number(); }))
        return R"({"ok": false, "error": "\"to\" must be three numbers"})";
    PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(
        Vec3(to[0].get<float>(), to[1].get<float>(), to[2].get<float>()));
    // The reply waits for this, so a picture asked for next shows the new place.
    driver.Wait(kSecondsToSettle);
    return R"({"ok": true})";
}

int Serve(int argc, char** argv) {
    Driver::Options options;
    std::string dataDir;
    std::string save;
    std::string now;
    std::string size;
    std::string remoteConfig;
    bool cheats = false;
    CLI::App flags("Takes pictures of the game: the driver's commands on standard input, and warp.", "zarvelune-shots");
    flags.add_option("--data-dir", dataDir, "Where the game is saved")->required()->type_name("DIR");
    flags.add_option("--save", save, "A data folder to copy into it first")->check(CLI::ExistingDirectory);
    flags.add_option("--seed", options.seed, "The seed of the game's random numbers [1]");
    flags.add_option("--now", now, "The date at the start [2027-03-01 10:00:00]");
    flags.add_option("--size", size, "The screen's size [540x960]")->type_name("WxH");
    flags.add_flag("--cheats", cheats, "Shows the testers' cheat menu");
    flags.add_option("--remote-config", remoteConfig, "A JSON object of values to lay over the shipped ones")
        ->check(CLI::ExistingFile)
        ->type_name("FILE");
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Asking for help arrives as an exception too; exit() prints the text and returns 0. Real
        // mistakes in the flags are not caught here and reach main.
        return flags.exit(help);
    }

    options.dataFolder = dataDir;
    // Has to happen before the driver is built on this folder. Files of the same name are
    // replaced, others already there stay.
    if (!save.empty()) fs::copy(save, dataDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    if (!now.empty()) options.now = DateTime::Parse(now);
    if (!size.empty()) options.size = ParseWindowSize(size);
    options.cheats = cheats;
    if (!remoteConfig.empty()) options.remoteConfig = remoteConfig;

    Driver driver(options);
    Commands commands(driver);
    // HasQuit is tested before getline, so nothing more is read after a quit. The flush lets a
    // caller on a pipe wait for each answer before sending its next line.
    for (std::string line; !commands.HasQuit() && std::getline(std::cin, line);)
        std::cout << Answer(driver, commands, line) << '\n' << std::flush;
    // Input that ends without a quit command still shuts the driver down.
    if (!commands.HasQuit()) driver.Quit();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zarv

int main(int argc, char** argv) {
    try {
        return zarv::Serve(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zarvelune-shots: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
