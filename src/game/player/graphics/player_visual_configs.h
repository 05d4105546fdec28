/*
 * Maps each colour scheme to the materials of body and eyes. The list is content that is searched
 * in order, so a second entry of the same type is never reached.
 */
#pragma once

#include "engine/core/enum.h"
#include "engine/core/fields.h"
#include "engine/render/material.h"

namespace zarv {

/// A colour scheme of the creature.
ZARV_ENUM(VisualsType, Evolve1, Evolve2, Evolve3, Evolve4, Evolve5);

struct VisualSettings {
    VisualsType type{};
    Material bodyMaterial;
    Material eyeMaterial;

    void Describe(Fields& fields) { fields("type", type)("bodyMaterial", bodyMaterial)("eyeMaterial", eyeMaterial); }
};

struct PlayerVisualConfigs {
    std::vector<VisualSettings> visualSettingsList;

    void Describe(Fields& fields) { fields("visualSettingsList", visualSettingsList); }

    /// The first of that type, or null.
    const VisualSettings* GetSettingsByType(VisualsType type) const {
        const auto found = std::ranges::find(visualSettingsList, type, &VisualSettings::type);
        // The pointer leads into the list itself and is good only while the list is unchanged.
        return found == visualSettingsList.end() ? nullptr : &*found;
    }
};

}  // namespace zarv
