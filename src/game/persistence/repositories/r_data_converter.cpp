/*
 * Hands out the converter records that the storage holds, one for each type, and copies legacy
 * records over them by key.
 */
#include "game/persistence/repositories/r_data_converter.h"

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* kPrefix = "Converter_";

ConverterDataModel& Model() {
    return *RStorage::Instance().ConverterDataModel;
}

}  // namespace

std::shared_ptr<ConverterData> RDataConverter::GetData(ConverterType type) {
    // Neither a missing entry nor a null record reaches the caller; both are created in the list,
    // so changes to the result are kept.
    return Ensured(FindOrAdd(Model().Upgrades, &ConverterUpgradeDetails::converterType, type).converterData);
}

void RDataConverter::SetData(ConverterType type, std::shared_ptr<ConverterData> data) {
    Store(Model().Upgrades, &ConverterUpgradeDetails::converterType, {type, std::move(data)});
}

void RDataConverter::CopyDataToStorage() {
    // Types without a legacy key are left as they are in the storage.
    for (const auto& [type, key] : LegacyKeys<ConverterType>(kPrefix)) {
        SetData(type, repository.GetLegacy<ConverterData>(key));
    }
}

bool RDataConverter::HasKey() {
    return !LegacyKeys<ConverterType>(kPrefix).empty();
}

}  // namespace zarv::inline GAME::inline DAL
