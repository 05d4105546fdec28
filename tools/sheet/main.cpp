/*
 * Draws the content named on the command line and lays the pictures out on one PNG sheet. Names
 * with a wildcard are expanded, the `Studio` photographs each subject, and its pictures become a
 * card with a caption, set in a grid. A scene request is different: all its names are loaded
 * together into one picture without a caption. A subject that throws is logged and left out, so
 * the others still make a sheet, but the exit code is 1 if an error was logged.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/components.h"
#include "engine/core/log.h"
#include "engine/scene/content.h"
#include "game/root/components.h"
#include "studio.h"

namespace zarv {
namespace {

// Decides how many columns fit when none are asked for; a number given by hand may go beyond it.
constexpr int kWidestSheet = 1900;
constexpr int kGap = 4;
constexpr int kCaptionHeight = 24;
constexpr Bitmap::Pixel kPaper{16, 24, 40, 255};

struct Request {
    std::string kind;
    std::vector<std::string> names;
    std::filesystem::path file = "sheet.png";
    std::vector<std::filesystem::path> contentFolders;
    // Zero or less lets `Arrange` choose.
    int columns = 0;
    // Zero or less times nothing.
    int timedFrames = 0;
    StudioOptions studio;
};

/// A name that ends in "/" or "*" stands for every address that begins so.
std::vector<std::string> Expand(const std::vector<std::string>& names, const std::string& folder) {
    std::vector<std::string> addresses;
    for (const std::string& name : names) {
        if (!name.ends_with('/') && !name.ends_with('*')) {
            // Taken as it stands, without the folder and without a check that it exists.
            addresses.push_back(name);
            continue;
        }
        // The folder is added for the search and cut off again below. With "models/", the name
        // "reef/cr*" gives the prefix "models/reef/cr" and lists "models/reef"; a path
        // "models/reef/crab.bin" found there comes back as "reef/crab", without its ending.
        const std::string prefix = folder + name.substr(0, name.find('*'));
        for (const std::string& path : Content::List(prefix.substr(0, prefix.rfind('/')))) {
            if (path.starts_with(prefix))
                addresses.push_back(path.substr(folder.size(), path.rfind('.') - folder.size()));
        }
    }
    return addresses;
}

std::vector<Bitmap> Photograph(Studio& studio, const Request& request, const std::string& address) {
    if (request.kind == "models") return studio.Model(address);
    if (request.kind == "objects") return studio.WorldObject(address);
    if (request.kind == "icons") return {studio.Icon(address)};
    if (request.kind == "screens") return {studio.ScreenOf(address)};
    // The command line allows only five kinds, so what is left here is a scene. It takes all the
    // names, not the address.
    return {studio.Scenes(request.names)};
}

/// A subject's pictures side by side, over its name.
Bitmap Card(Studio& studio, const std::vector<Bitmap>& pictures, const std::string& name) {
    // The first picture sets the size for all, so there must be at least one, and the others must
    // match it.
    const glm::ivec2 each(pictures.front().width, pictures.front().height);
    Bitmap card(each.x * static_cast<int>(pictures.size()), each.y + kCaptionHeight);
    for (int i = 0; i < std::ssize(pictures); ++i) card.Paste(pictures[i], i * each.x, 0);
    card.Paste(studio.Caption(name, {card.width, kCaptionHeight}), 0, each.y);
    return card;
}

// The first card sets the size of the cells. Cards 600 wide make cells of 604, so 1900 / 604 gives
// 3 columns, and 7 cards take (7 + 3 - 1) / 3 = 3 rows. The sheet is then 3 * 604 - 4 = 1808 wide,
// for the last column needs no gap after it.
Bitmap Arrange(const std::vector<Bitmap>& cards, int columns) {
    const glm::ivec2 cell(cards.front().width + kGap, cards.front().height + kGap);
    const int count = static_cast<int>(cards.size());
    // No more columns than cards, so that no column stays empty, and at least one, even for a card
    // wider than the sheet should be.
    columns = std::clamp(columns > 0 ? columns : kWidestSheet / cell.x, 1, count);
    Bitmap sheet(columns * cell.x - kGap, (count + columns - 1) / columns * cell.y - kGap, kPaper);
    for (int i = 0; i < count; ++i) sheet.Paste(cards[i], i % columns * cell.x, i / columns * cell.y);
    return sheet;
}

/// Photographs one subject and prints what it costs to draw.
Bitmap Survey(Studio& studio, const Request& request, const std::string& address) {
    const std::vector<Bitmap> pictures = Photograph(studio, request, address);
    fmt::print("{}: {} triangles, {} draw calls\n", address, studio.Stats().triangles, studio.Stats().drawCalls);
    // Timed before `Card` is made, for its caption clears the stage and the subject with it.
    if (request.timedFrames > 0)
        fmt::print("    {:.1f} ms a frame\n", studio.MillisecondsPerFrame(request.timedFrames));
    // The caption is what follows the last slash. Without a slash, `rfind` gives `npos`, adding 1
    // wraps it to 0, and the whole address is used.
    return request.kind == "scene" ? pictures.front() : Card(studio, pictures, address.substr(address.rfind('/') + 1));
}

void MakeSheet(Request request) {
    Application::Settings settings{.contentFolders = request.contentFolders,
                                   .dataFolder = std::filesystem::temp_directory_path() / "zarvelune-sheet"};
    settings.contentFolders.push_back(Application::ShippedContentFolder());
    // The registry has to be filled before the settings are moved into the application.
    RegisterEngine(settings.registry);
    RegisterGame(settings.registry);
    Application application(std::move(settings));
    Studio studio(application, request.studio);

    const std::string folder = request.kind == "models" ? "models/" : request.kind == "icons" ? "" : "templates/";
    const bool together = request.kind == "scene";
    std::vector<Bitmap> cards;
    // A scene goes round once, under its first name, which serves only to label the output; its
    // names are not expanded.
    for (const std::string& address : together ? std::vector{request.names.front()} : Expand(request.names, folder)) {
        try {
            cards.push_back(Survey(studio, request, address));
        } catch (...) {
            Log::CurrentException(address);
        }
    }
    // Comes about when a wildcard matched nothing or each subject failed. `Arrange` cannot do
    // without a first card.
    if (cards.empty()) throw ContentError("there is nothing to draw");
    Arrange(cards, request.columns).SavePng(request.file);
}

}  // namespace
}  // namespace zarv

int main(int argumentCount, char** arguments) {
    zarv::Request request;
    zarv::StudioOptions& studio = request.studio;
    // The parser fills plain arrays, which start from the studio's defaults and are copied back
    // after parsing. `at` has no height, so the target's becomes 0.
    std::array size{studio.screen.x, studio.screen.y};
    std::array at{studio.target.x, studio.target.z};
    std::array offset{studio.offset.x, studio.offset.y, studio.offset.z};

    CLI::App options("Draws content to one picture, so that it can be judged by eye.");
    options.add_option("kind", request.kind, "objects are templates seen close; screens are templates at true scale")
        ->required()
        ->check(CLI::IsMember({"models", "icons", "objects", "screens", "scene"}));
    options.add_option("names", request.names, "Addresses; one that ends in / or * means all that begin so")
        ->required();
    options.add_option("-o,--out", request.file, "The PNG to write");
    options.add_option("--content", request.contentFolders, "A folder to lay over the shipped content");
    options.add_option("--columns", request.columns, "Subjects to a row");
    options.add_option("--cell", studio.cell, "The side of a close picture")->check(CLI::PositiveNumber);
    options.add_option("--size", size, "The screen, as 540x960")->delimiter('x');
    options.add_option("--seconds", studio.seconds, "How long things run before they are drawn");
    options.add_option("--at", at, "Where the camera looks, as x,z")->delimiter(',');
    options.add_option("--offset", offset, "The camera's place from there, as x,y,z")->delimiter(',');
    options.add_option("--fov", studio.fieldOfView, "The camera's vertical field of view");
    options.add_option("--yaw", studio.yaw, "The three-quarter view's heading: 30 for the front of a building");
    options.add_option("--fog", studio.fog, "False clears the water, for a map from high up");
    options.add_option("--show", studio.show, "Children of a template to switch on")->delimiter(',');
    options.add_option("--hide", studio.hide, "Children of a template to switch off")->delimiter(',');
    options.add_option("--time", request.timedFrames, "Also times this many frames of each");
    // Returns from `main` by itself on a parse error or a call for help.
    CLI11_PARSE(options, argumentCount, arguments);
    studio.screen = {size[0], size[1]};
    studio.target = {at[0], 0, at[1]};
    studio.offset = {offset[0], offset[1], offset[2]};

    try {
        zarv::MakeSheet(std::move(request));
    } catch (...) {
        zarv::Log::CurrentException("zarvelune-sheet");
    }
    return zarv::Log::Count(zarv::LogLevel::Error) == 0 ? 0 : 1;
}
