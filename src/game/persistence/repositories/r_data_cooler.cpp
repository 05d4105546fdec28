/*
 * Keeps cooler levels in a storage list keyed by index, and migrates them from numbered legacy
 * keys.
 */
#include "game/persistence/repositories/r_data_cooler.h"

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/repositories/r_data_keys.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

// Legacy indices 0 to 9 are probed; a higher one is not migrated.
constexpr int kLegacyCoolerCount = 10;

CoolerDataModel& Model() {
    return *RStorage::Instance().CoolerDataModel;
}

}  // namespace

int RDataCooler::GetCoolerLevel(int index) {
    // Reads through a copy, so asking for an unknown cooler adds no entry.
    return ValueOf(Model().Coolers, &CoolerIndexLevel::coolerIndex, index).coolerLevel;
}

void RDataCooler::IncreaseCoolerLevel(int index) {
    // The first increase of a cooler adds its entry, then raises the level.
    ++FindOrAdd(Model().Coolers, &CoolerIndexLevel::coolerIndex, index).coolerLevel;
}

void RDataCooler::CopyDataToStorage() {
    for (const auto& [index, key] : NumberedLegacyKeys(RData::COOLER_LEVEL, kLegacyCoolerCount)) {
        Store(Model().Coolers, &CoolerIndexLevel::coolerIndex, {index, repository.Get(key, 0)});
    }
}

bool RDataCooler::HasKey() {
    return !NumberedLegacyKeys(RData::COOLER_LEVEL, kLegacyCoolerCount).empty();
}

}  // namespace zarv::inline GAME::inline DAL
