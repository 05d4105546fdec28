#pragma once

#include "engine/scene/registry.h"

namespace zarv {

/// Registers scripted nodes so that content can write each by its bare name: `{"WaitForSeconds": 1.5}`.
/// A value that is no JSON object sets `mainField`.
template <class... Nodes>
void RegisterNodes(Registry& registry, const std::string& mainField = {}) {
    registry.Add<Nodes...>();
    (registry.AddShorthand<Nodes>(TypeName<Nodes>(), mainField), ...);
}

}  // namespace zarv
