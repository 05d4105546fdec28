#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/render/sprite.h"

namespace zarv {

/// How a surface is shaded. It is a value: each renderer has its own, and content spells one out or
/// names a file of content/materials/. Meshes whose materials differ still share a draw call.
struct Material {
    /// Added to a mesh's colour, for a flash.
    static constexpr std::string_view kEmission = "_Emission";
    /// 0 to 1: how much of a sprite is drawn, from the left.
    static constexpr std::string_view kFill = "_Fill";
    /// 0 to 360: the degrees cut from a sprite, anticlockwise from the top, so that a ring fills clockwise.
    static constexpr std::string_view kArc = "_Arc1";

    /// Multiplies the vertices' colours. A mesh is see-through when the alpha is below 1.
    Color color{1, 1, 1, 1};
    /// Repaints a mesh in this colour, keeping its light and dark pattern. The alpha says how fully.
    Color recolor{1, 1, 1, 0};
    /// 0 to 1: how much the whole mesh shines by itself.
    float glow = 0;
    /// 0 to 1: how strongly fine ripples of sand show on what faces up. It marks the sea floor, which has no rim.
    float ripples = 0;
    bool additive = false;
    /// What a line or trail repeats along its length.
    Sprite texture;
    /// In repeats. Only x, along the line, is used.
    Vec2 textureOffset;

    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, Sprite, std::less<>> textures;

    void Describe(Fields& fields);
    static void ExpandShorthand(const Json& address, Json& full);

    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name, Color fallback = {0, 0, 0, 1}) const;
    Sprite GetTexture(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { floats.insert_or_assign(std::string(name), value); }
    void SetColor(std::string_view name, Color value) { colors.insert_or_assign(std::string(name), value); }
    void SetTexture(std::string_view name, const Sprite& value) { textures.insert_or_assign(std::string(name), value); }
};

}  // namespace zarv
