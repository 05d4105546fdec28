#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "game/app/services/r_converter_asset.h"
#include "game/vocabulary/upgrade_type.h"

namespace zarv {

/// One player upgrade. Row i of its table holds its value at level i and the price of level i + 1.
struct GeneralUpgradeConfigs : RConverterAsset {
    Sprite icon;
    std::string title;
    std::string description;

    void Describe(Fields& fields) {
        RConverterAsset::Describe(fields);
        fields("icon", icon)("title", title)("description", description);
    }
};

struct GeneralUpgrade {
    UpgradeType type{};
    Asset<GeneralUpgradeConfigs> configs;

    void Describe(Fields& fields) { fields("type", type)("configs", configs); }
};

struct GeneralUpgradeCollections {
    std::vector<GeneralUpgrade> upgrades;

    void Describe(Fields& fields) { fields("upgrades", upgrades); }
};

}  // namespace zarv
