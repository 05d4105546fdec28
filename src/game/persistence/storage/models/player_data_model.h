/*
 * Gathers the saved state of the player, from level and upgrades to position, opened places and
 * shop data. PlayerDataModel is the root, and its nested objects and lists are created with it, so
 * a fresh player has them all in place.
 */
#pragma once

#include <memory>

#include "engine/core/fields.h"
#include "game/persistence/storage/models/iap_data.h"
#include "game/persistence/storage/models/r_vector3.h"
#include "game/vocabulary/level_data.h"
#include "game/vocabulary/shared_list.h"
#include "game/vocabulary/upgrade_type.h"

namespace zarv::inline GAME::inline DAL {

struct PlayerUpgradeData {
    UpgradeType upgradeType{};
    int upgradeLevel = 0;

    void Describe(Fields& fields) { fields("type", upgradeType)("lvl", upgradeLevel); }
};

/// Whether a gate or a buyable base is open.
struct OpenInfo {
    // The id is what links an entry to its place. Gates and bases are kept in separate lists, so
    // the same id can appear in both.
    int id = 0;
    bool isOpen = false;

    void Describe(Fields& fields) { fields("id", id)("open", isOpen); }
};

struct PlayerDataModel {
    std::shared_ptr<LevelData> Level = std::make_shared<LevelData>();
    SharedList<PlayerUpgradeData> Upgrades = NewList<PlayerUpgradeData>();
    bool MarketUpgradesImplemented = false;
    int CurrentLevel = 1;  ///< The map, not the experience level.
    std::shared_ptr<RVector3> PlayerPosition = std::make_shared<RVector3>();
    SharedList<OpenInfo> GateInfos = NewList<OpenInfo>();
    SharedList<OpenInfo> BaseInfos = NewList<OpenInfo>();
    std::shared_ptr<DAL::IAPData> IAPData = std::make_shared<DAL::IAPData>();
    int EatCount = 0;

    void Describe(Fields& fields) {
        // Some saved names differ from the members, such as "IsImplemented" for
        // MarketUpgradesImplemented and "Ate" for EatCount, so trace a value by both.
        fields("Level", Level)("Upgrades", Upgrades)("IsImplemented", MarketUpgradesImplemented);
        fields("CurrLvl", CurrentLevel)("Pos", PlayerPosition)("Gates", GateInfos)("Bases", BaseInfos);
        fields("IAP", IAPData)("Ate", EatCount);
    }
};

}  // namespace zarv::inline GAME::inline DAL
