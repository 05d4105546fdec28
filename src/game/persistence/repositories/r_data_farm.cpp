/*
 * Translates between stored farm records, which keep the exit time as a file-time number, and
 * FarmDetails, which carries it as optional text. SetFarmDetails is the one place that writes a
 * record; the copy from the old per-farm keys goes through it too, so old dates get the same
 * parsing.
 */
#include "game/persistence/repositories/r_data_farm.h"

#include <string>

#include "engine/core/date_time.h"
#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* kPrefix = "FARM_";

FarmDataModel& Model() {
    return *RStorage::Instance().FarmDataModel;
}

}  // namespace

FarmDetails RDataFarm::GetFarmDetails(FarmType type) {
    const auto farm = ValueOf(Model().Farms, &FarmDetailContainer::type, type);
    FarmDetails details{type, farm.lvl, farm.collected, farm.maxCap, farm.maxUpg, farm.incomeLvl, farm.capLvl};
    // Zero stands for no exit time, so the text is left alone.
    if (farm.exitTime != 0) {
        details.exitTime = DateTime::FromFileTime(farm.exitTime).ToString();
    }
    return details;
}

void RDataFarm::SetFarmDetails(FarmType type, const FarmDetails& details) {
    // Text that does not parse gives no date and is stored as 0, which GetFarmDetails reads back
    // as no exit time.
    const auto exitTime = DateTime::TryParse(details.exitTime.value_or(std::string()));
    // The record is found by the argument but takes its type from the details, so the two have to
    // agree.
    FindOrAdd(Model().Farms, &FarmDetailContainer::type, type) = {.type = details.type,
                                                                  .lvl = details.level,
                                                                  .collected = details.collectedAmount,
                                                                  .maxCap = details.maxCapacity,
                                                                  .maxUpg = details.maxUpgradeCount,
                                                                  .incomeLvl = details.upgradeIncomeLevel,
                                                                  .capLvl = details.upgradeCapacityLevel,
                                                                  .exitTime = exitTime ? exitTime->ToFileTime() : 0};
}

void RDataFarm::CopyDataToStorage() {
    for (const auto& [type, key] : LegacyKeys<FarmType>(kPrefix)) {
        // The fallback carries the type of its key because SetFarmDetails stores the type it finds
        // in the details.
        SetFarmDetails(type, *repository.GetLegacy(key, FarmDetails{.type = type}));
    }
}

bool RDataFarm::HasKey() {
    return !LegacyKeys<FarmType>(kPrefix).empty();
}

}  // namespace zarv::inline GAME::inline DAL
