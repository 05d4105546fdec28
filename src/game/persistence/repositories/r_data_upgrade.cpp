/*
 * Keeps upgrade levels in a list in the player model, matched by upgrade type, and one flag beside
 * it. The migration goes through the old keys with a fixed suffix and writes their levels through
 * the normal setter.
 */
#include "game/persistence/repositories/r_data_upgrade.h"

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* KEY_SUFFIX = "_UPGRADE";
constexpr const char* KEY_SUFFIX_MARKET_UPGRADES = "IS_BLACK_CP_UPGRADES_IMPLEMENTED";

PlayerDataModel& Model() {
    return *RStorage::Instance().PlayerDataModel;
}

}  // namespace

int RDataUpgrade::GetUpgradeLevel(UpgradeType type) {
    return ValueOf(Model().Upgrades, &PlayerUpgradeData::upgradeType, type).upgradeLevel;
}

void RDataUpgrade::SetUpgradeLevel(UpgradeType type, int level) {
    // The braces build the whole entry, so the type is stored with its level.
    Store(Model().Upgrades, &PlayerUpgradeData::upgradeType, {type, level});
}

bool RDataUpgrade::GetMarketUpgradesImplemented() {
    return Model().MarketUpgradesImplemented;
}

void RDataUpgrade::SetMarketUpgradesImplemented(bool isImplemented) {
    Model().MarketUpgradesImplemented = isImplemented;
}

void RDataUpgrade::CopyDataToStorage() {
    for (const auto& [type, key] : LegacyKeys<UpgradeType>("", KEY_SUFFIX)) {
        // This replaces a level the model already has for the type.
        SetUpgradeLevel(type, repository.Get(key, 0));
    }
    // The flag is written only if its key exists; otherwise the fallback would turn a true flag in
    // the model back to false.
    if (repository.Exists(KEY_SUFFIX_MARKET_UPGRADES)) {
        SetMarketUpgradesImplemented(repository.Get(KEY_SUFFIX_MARKET_UPGRADES, false));
    }
}

bool RDataUpgrade::HasKey() {
    // The prefix and suffix must match those in CopyDataToStorage, so that both look at the same
    // keys.
    return !LegacyKeys<UpgradeType>("", KEY_SUFFIX).empty() || repository.Exists(KEY_SUFFIX_MARKET_UPGRADES);
}

}  // namespace zarv::inline GAME::inline DAL
