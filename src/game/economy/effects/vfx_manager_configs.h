#pragma once

#include <map>
#include <string>

#include "engine/core/errors.h"
#include "engine/scene/template.h"

namespace zarv {

struct VFXManagerConfigs {
    /// By the names under which code asks for them, such as "BubbleBlast".
    std::map<std::string, Template> effects;

    /// Throws `ArgumentError` for an unknown name.
    const Template& GetPrefabByName(const std::string& vfxName) const {
        const auto effect = effects.find(vfxName);
        if (effect == effects.end()) throw ArgumentError("there is no effect named " + vfxName);
        return effect->second;
    }

    void Describe(Fields& fields) { fields("effects", effects); }
};

}  // namespace zarv
