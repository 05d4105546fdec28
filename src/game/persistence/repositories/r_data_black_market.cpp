/*
 * Keeps the level, highest level and current level of each market item in one storage list keyed
 * by upgrade type, translating between the saved entry and the details that callers use. Migration
 * runs only while that list is empty, and then stores an entry for each type.
 */
#include "game/persistence/repositories/r_data_black_market.h"

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/repositories/r_data_keys.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* KEY_PREFIX = "BLACKMARKET_UPGRADE_";

MarketDataModel& Model() {
    return *RStorage::Instance().MarketDataModel;
}

}  // namespace

MarketUpgradeDetails RDataBlackMarket::GetUpgradeDetails(BlackMarketUpgradeType type) {
    const auto saved = ValueOf(Model().Details, &MarketUpgradeDetailContainer::type, type);
    // The type comes from the argument, since an item that was never saved yields a blank entry.
    return {type, saved.lvl, saved.maxLvl, saved.currLvl};
}

void RDataBlackMarket::SetUpgradeDetails(BlackMarketUpgradeType type, const MarketUpgradeDetails& details) {
    Store(Model().Details, &MarketUpgradeDetailContainer::type,
          {type, details.marketLevel, details.lastMarketMaxLevel, details.currentUpgradeLevel});
}

int RDataBlackMarket::GetBlackMarketLevel() {
    return GetUpgradeDetails(BlackMarketUpgradeType::Aquaman).marketLevel;
}

void RDataBlackMarket::LoadData() {
    // One saved entry is enough to skip the migration, so legacy levels cannot replace newer ones.
    if (Ensure(Model().Details).empty()) {
        MigratingRData::LoadData();
    }
}

void RDataBlackMarket::CopyDataToStorage() {
    for (const auto type : EnumValues<BlackMarketUpgradeType>()) {
        // The loop's type becomes the entry's key, whatever type the legacy record itself carries.
        SetUpgradeDetails(type, GetLocalUpgradeDetails(type));
    }
}

bool RDataBlackMarket::HasKey() {
    return !LegacyKeys<BlackMarketUpgradeType>(KEY_PREFIX).empty();
}

MarketUpgradeDetails RDataBlackMarket::GetLocalUpgradeDetails(BlackMarketUpgradeType type) {
    return *repository.GetLegacy(KeyOf(KEY_PREFIX, type), MarketUpgradeDetails{.type = type});
}

}  // namespace zarv::inline GAME::inline DAL
