/*
 * Reads a material's fields, takes a whole record from a file when content gives just a name, and
 * looks up named values with a fallback.
 */
#include "engine/render/material.h"

#include <nlohmann/json.hpp>

#include "engine/scene/content.h"

namespace zarv {
namespace {

// Returns a copy, so a temporary passed as `fallback`, such as the `{}` of `GetTexture`, does not
// dangle. The maps' transparent `std::less<>` lets a `string_view` search without building a
// string.
template <class Map>
auto ValueOr(const Map& map, std::string_view name, const typename Map::mapped_type& fallback) {
    const auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

void Material::Describe(Fields& fields) {
    fields("color", color)("recolor", recolor)("glow", glow)("ripples", ripples)("additive", additive);
    fields("texture", texture)("textureOffset", textureOffset)("floats", floats)("colors", colors)("textures",
                                                                                                   textures);
}

void Material::ExpandShorthand(const Json& address, Json& full) {
    if (!address.is_string()) throw FormatError("a material is a record or the name of a file of materials");
    full = Content::ReadJson("materials", address.get<std::string>());
}

float Material::GetFloat(std::string_view name, float fallback) const {
    return ValueOr(floats, name, fallback);
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    return ValueOr(colors, name, fallback);
}

Sprite Material::GetTexture(std::string_view name) const {
    return ValueOr(textures, name, {});
}

}  // namespace zarv
