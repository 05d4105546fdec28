/*
 * Keeps the seismograph's state and the portal flag in the MainQuestDataModel of RStorage, and
 * fills both from two legacy keys on loading.
 */
#include "game/persistence/repositories/r_data_seismograph.h"

#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* kPortalKey = "MainQuest_Seismograp_Portal";  // Misspelt in players' files.
// Spelt differently from the portal key; changing either would lose touch with saved data.
constexpr const char* kStateKey = "MainQuest_Seismograph";

MainQuestDataModel& Model() {
    return *RStorage::Instance().MainQuestDataModel;
}

}  // namespace

SeismographData RDataSeismograph::GetData() {
    return {Model().SeisState};
}

void RDataSeismograph::SetData(SeismographData data) {
    Model().SeisState = data.state;
}

SeismographPortalData RDataSeismograph::GetPortalData() {
    return {Model().IsPortalActivated};
}

void RDataSeismograph::SetPortalData(SeismographPortalData data) {
    Model().IsPortalActivated = data.didActivate;
}

// Copies without first testing for the keys, so each load overwrites both values in the model with
// what the repository returns.
void RDataSeismograph::LoadData() {
    CopyDataToStorage();
}

void RDataSeismograph::CopyDataToStorage() {
    SetPortalData(*repository.GetLegacy<SeismographPortalData>(kPortalKey));
    SetData(*repository.GetLegacy<SeismographData>(kStateKey));
}

}  // namespace zarv::inline GAME::inline DAL
