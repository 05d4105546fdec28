/*
 * Copies the energy store field by field between the storage model and a plain value struct. A
 * change reaches the model only through SetData, which replaces the whole model; to change one
 * field, read the data, edit it and pass all of it back.
 */
#include "game/persistence/repositories/r_data_energy_cargo_capacity.h"

#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

EnergyCargoCapacityDataModel& Model() {
    return *RStorage::Instance().EnergyCargoCapacityDataModel;
}

}  // namespace

EnergyCargoCapacityRData RDataEnergyCargoCapacity::GetData() {
    const auto& model = Model();
    return {.didSaved = model.DidSaved,
            .containerCurrentEnergyAmount = model.ContainerCurrentEnergyAmount,
            .cellCurrentAmount = model.CellCurrentAmount,
            .generatorTimeRemaining = model.GeneratorTimeRemaining,
            .offlineTime = model.OfflineTime,
            .adsWatchedToday = model.AdsWatchedToday,
            .adsStartedTime = model.AdsStartedTime};
}

void RDataEnergyCargoCapacity::SetData(const EnergyCargoCapacityRData& data) {
    // Assigning the whole model resets any field missing from this list to its default, so a new
    // field has to be added both here and in GetData.
    Model() = {.DidSaved = data.didSaved,
               .ContainerCurrentEnergyAmount = data.containerCurrentEnergyAmount,
               .CellCurrentAmount = data.cellCurrentAmount,
               .GeneratorTimeRemaining = data.generatorTimeRemaining,
               .OfflineTime = data.offlineTime,
               .AdsWatchedToday = data.adsWatchedToday,
               .AdsStartedTime = data.adsStartedTime};
}

}  // namespace zarv::inline GAME::inline DAL
