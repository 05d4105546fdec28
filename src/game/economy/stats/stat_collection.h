#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "game/vocabulary/stat_name.h"
#include "game/vocabulary/upgrade_type.h"

namespace zarv {

/// A `Real` stat is what its bonuses come to. A `Fake` one shows the player one range of numbers and gives the game
/// another: it is rescaled so that its upgrade's first row yields `minValue`, and held below `maxValue`.
ZARV_ENUM(StatValueType, Real, Fake);

struct StatUpgradeEffects {
    /// The player upgrade whose first row is the stat's initial value.
    UpgradeType upgradeType{};

    void Describe(Fields& fields) { fields("upgradeType", upgradeType); }
};

/// The definition of one stat.
struct StatDetailSO {
    StatName name{};
    StatValueType statValueType = StatValueType::Real;
    double minValue = 0;
    double maxValue = 0;
    StatUpgradeEffects upgradeEffects{};

    void Describe(Fields& fields);
};

/// How one stat is shown.
struct StatInfos {
    StatName name{};
    Sprite sprite;
    std::string title;

    void Describe(Fields& fields) { fields("name", name)("sprite", sprite)("title", title); }
};

struct StatCollection {
    /// In the order in which the game shows them.
    std::vector<StatDetailSO> statDetailsList;
    std::vector<StatInfos> statInfos;

    /// Null for a stat without display information.
    const StatInfos* GetInfoByType(StatName statName) const;

    void Describe(Fields& fields) { fields("statDetailsList", statDetailsList)("statInfos", statInfos); }
};

}  // namespace zarv
