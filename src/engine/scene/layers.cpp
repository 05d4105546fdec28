/*
 * Turns layer names into bit numbers and back. A layer's bit is its place in the project's list
 * plus one, as bit 0 is kept for "Default", so reordering that list changes what a stored number
 * means.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/application.h"

namespace zarv {

int LayerNamed(std::string_view name) {
    if (name == "Default") return 0;
    const std::vector<std::string>& layers = Application::GetProject().layers;
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) throw KeyNotFoundError(fmt::format("project.json has no layer \"{}\"", name));
    // With the layers "Ground" and "Water", "Water" is at index 1 and gives 2, so its mask is 4.
    return static_cast<int>(found - layers.begin()) + 1;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= 1u << LayerNamed(name);
    return mask;
}

void LayerMask::ReadJson(const Json& json) {
    *this = json == "all" ? All() : LayerMask{};
    // The text "all" is no list of names, so it must not reach the loop.
    if (bits != 0) return;
    for (const Json& name : json) bits |= 1u << LayerNamed(name.get<std::string>());
}

void LayerMask::WriteJson(Json& json) const {
    json = Json::array();
    if (Contains(0)) json.push_back("Default");
    for (const std::string& name : Application::GetProject().layers) {
        if (Contains(LayerNamed(name))) json.push_back(name);
    }
}

}  // namespace zarv
