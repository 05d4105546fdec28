/*
 * Reads insets and anchors from JSON and writes them back. Reading also takes short forms, one or
 * two numbers for insets and a name for anchors, while writing gives all four numbers, which the
 * readers accept again. Input that fits no form throws `FormatError`.
 */
#include "engine/ui/rect.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace zarv {
namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

// Each entry holds the lower and then the upper corner in shares of the parent, with y up. Points
// have equal corners; edges, middle lines and "fill" differ along the axes they stretch on.
const NamedAnchors kNamedAnchors[] = {
    {"top-left", {{0, 1}, {0, 1}}},    {"top", {{0.5f, 1}, {0.5f, 1}}},          {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},  {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"bottom-right", {{1, 0}, {1, 0}}},
    {"top-edge", {{0, 1}, {1, 1}}},    {"bottom-edge", {{0, 0}, {1, 0}}},        {"left-edge", {{0, 0}, {0, 1}}},
    {"right-edge", {{1, 0}, {1, 1}}},  {"horizontal", {{0, 0.5f}, {1, 0.5f}}},   {"vertical", {{0.5f, 0}, {0.5f, 1}}},
    {"fill", {{0, 0}, {1, 1}}},
};

bool IsListOfNumbers(const Json& json, std::size_t count) {
    return json.is_array() && json.size() == count &&
           std::all_of(json.begin(), json.end(), [](const Json& each) { return each.is_number(); });
}

}  // namespace

void Insets::ReadJson(const Json& json) {
    if (json.is_number()) {
        left = top = right = bottom = json.get<float>();
    } else if (IsListOfNumbers(json, 2)) {
        // `[10, 5]` gives 10 at the left and right, 5 at the top and bottom.
        left = right = json[0];
        top = bottom = json[1];
    } else if (IsListOfNumbers(json, 4)) {
        *this = {json[0], json[1], json[2], json[3]};
    } else {
        throw FormatError("expected one, two or four numbers");
    }
}

void Insets::WriteJson(Json& json) const {
    json = {left, top, right, bottom};
}

void Anchors::ReadJson(const Json& json) {
    if (IsListOfNumbers(json, 4)) {
        min = {json[0].get<float>(), json[1].get<float>()};
        max = {json[2].get<float>(), json[3].get<float>()};
        return;
    }
    // Any other JSON is turned into its text, so a list of the wrong length ends in the error
    // below, quoted as written, and not in a type error.
    const std::string name = json.is_string() ? json.get<std::string>() : json.dump();
    const auto* found = std::ranges::find(kNamedAnchors, name, &NamedAnchors::name);
    if (found == std::end(kNamedAnchors)) throw FormatError(fmt::format("\"{}\" is not an anchor", name));
    *this = found->anchors;
}

void Anchors::WriteJson(Json& json) const {
    json = {min.x, min.y, max.x, max.y};
}

}  // namespace zarv
