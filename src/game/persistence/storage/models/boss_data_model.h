#pragma once

#include <memory>

#include "engine/core/fields.h"
#include "game/vocabulary/boss_hunt.h"
#include "game/vocabulary/shared_list.h"

namespace zarv::inline GAME::inline DAL {

namespace DataModels::BossHunt {

/// The saved entry of one hunt; not the upgrade record of the same name inside it.
struct BossHuntUpgradeData {
    BossHuntTypes bossHuntType{};
    std::shared_ptr<BossHuntData> bossHuntData{};

    void Describe(Fields& fields) { fields("type", bossHuntType)("data", bossHuntData); }
};

}  // namespace DataModels::BossHunt

struct BossDataModel {
    SharedList<DataModels::BossHunt::BossHuntUpgradeData> Upgrades =
        NewList<DataModels::BossHunt::BossHuntUpgradeData>();

    void Describe(Fields& fields) { fields("Upgrades", Upgrades); }
};

}  // namespace zarv::inline GAME::inline DAL
