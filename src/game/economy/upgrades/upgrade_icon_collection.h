#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "game/vocabulary/upgrade_type.h"

namespace zarv {

/// The pictures that stand for the upgrades outside their cards.
struct UpgradeIconCollectionSO {
    struct UpgradeIconPair {
        UpgradeType upgradeType{};
        Sprite icon;

        void Describe(Fields& fields) { fields("upgradeType", upgradeType)("icon", icon); }
    };

    std::vector<UpgradeIconPair> upgradeIcons;

    /// None for an upgrade that is not listed.
    Sprite GetIcon(UpgradeType type) const {
        const auto pair = std::ranges::find(upgradeIcons, type, &UpgradeIconPair::upgradeType);
        return pair == upgradeIcons.end() ? Sprite() : pair->icon;
    }

    void Describe(Fields& fields) { fields("upgradeIcons", upgradeIcons); }
};

}  // namespace zarv
