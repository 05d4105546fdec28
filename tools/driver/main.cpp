/*
 * Turns the command line into a driver's options, starts the game and answers standard input line
 * by line until a command quits or the input ends. Input that ends first is followed by an
 * ordinary quit, and recorded tiles are added to their file only after that. An exception that
 * gets out of this, while parsing or later, becomes a message on standard error and a failing exit
 * code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "driver/commands.h"
#include "engine/navigation/tile_record.h"
#include "platform/hosts/large_pages.h"
#include "platform/hosts/loader_tables.h"
#include "platform/hosts/process_end.h"
#include "platform/hosts/window_size.h"

namespace zarv {
namespace {

int Serve(int argc, char** argv) {
    Driver::Options options;
    std::string dataDir;
    std::string now;
    std::string size;
    std::string remoteConfig;
    std::string content;
    std::string store;
    bool cheats = false;
    std::string ads;
    std::string tileRecord;
    CLI::App flags("Plays Zarvelune without a window, by JSON commands on standard input.", "zarvelune-driver");
    flags.add_option("--data-dir", dataDir, "Where the game is saved")->required()->type_name("DIR");
    flags.add_option("--seed", options.seed, "The seed of the game's random numbers [1]");
    flags.add_option("--now", now, "The date at the start [2027-03-01 10:00:00]");
    flags.add_option("--size", size, "The screen's size [540x960]")->type_name("WxH");
    flags.add_option("--remote-config", remoteConfig, "A JSON object of values to lay over the shipped ones")
        ->type_name("FILE");
    flags.add_option("--store", store, "How the local store answers, and what it charges")->type_name("FILE");
    flags.add_flag("--cheats", cheats, "Shows the testers' cheat menu");
    flags.add_option("--ads", ads, "How the local ad network fills, and what its ads earn")->type_name("FILE");
    flags.add_option("--content", content, "Content files to use before the shipped ones")
        ->check(CLI::ExistingDirectory);
    flags
        .add_option("--record-tiles", tileRecord,
                    "Bakes every navigation tile, and adds them all to that file at the end")
        ->type_name("FILE");
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A call for help arrives as an exception too; this prints the text and returns 0. Real
        // parse errors are not caught here and go on to `main`.
        return flags.exit(help);
    }

    options.dataFolder = dataDir;
    // Its commands answer with the wall clock's times only.
    options.timesLogicOnProcessor = false;
    options.keepsEveryFrame = false;
    // An empty string means that the flag was not given, and the default in `Options` stands.
    if (!now.empty()) options.now = DateTime::Parse(now);
    if (!size.empty()) options.size = ParseWindowSize(size);
    if (!remoteConfig.empty()) options.remoteConfig = remoteConfig;
    if (!store.empty()) options.store = store;
    options.cheats = cheats;
    if (!ads.empty()) options.ads = ads;
    // A list that is not empty replaces the default, so the shipped folder has to be named again,
    // last, to be searched after the given one.
    if (!content.empty()) options.contentFolders = {content, Application::ShippedContentFolder()};
    options.recordsTiles = !tileRecord.empty();

    Driver driver(options);
    Commands commands(driver);
    // The quit is checked before the next line is read, so the loop does not wait for input after
    // it.
    for (std::string line; !commands.HasQuit() && std::getline(std::cin, line);) {
        // Flushed, for the program on the other end waits for each answer.
        std::cout << commands.Answer(line) << '\n' << std::flush;
    }
    // Destroying the driver would save nothing.
    if (!commands.HasQuit()) driver.Quit();
    if (options.recordsTiles) TileRecord::Shipped().AddTo(tileRecord);
    // The game has saved as it quit.
    EndProcess(EXIT_SUCCESS);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zarv

int main(int argc, char** argv) {
    zarv::UseLargePages(argv);
    zarv::ReleaseLoaderTables();
    try {
        return zarv::Serve(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zarvelune-driver: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
