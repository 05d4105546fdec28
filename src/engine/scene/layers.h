#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/field_type.h"

namespace zarv {

/// The number of a layer named in content/project.json; "Default" is 0. Throws for an unknown name.
int LayerNamed(std::string_view name);

/// A set of layers. Content writes it as a list of names, or "all".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return bits >> layer & 1; }

    void ReadJson(const Json& json);
    void WriteJson(Json& json) const;
};

}  // namespace zarv
