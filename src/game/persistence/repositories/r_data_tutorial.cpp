/*
 * Keeps three tutorial flags in the shared storage model and fills two of them from old repository
 * keys during migration. The model records that the tutorial is finished while the accessors ask
 * whether it is active, so both of them invert the value.
 */
#include "game/persistence/repositories/r_data_tutorial.h"

#include "game/persistence/repositories/r_data_keys.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

TutorialDataModel& Model() {
    return *RStorage::Instance().TutorialDataModel;
}

}  // namespace

bool RDataTutorial::GetTutorialActive() {
    return !Model().IsTutorialFinished;
}

void RDataTutorial::SetTutorialActive(bool isOn) {
    // SetTutorialActive(false) stores true, and GetTutorialActive then returns false.
    Model().IsTutorialFinished = !isOn;
}

bool RDataTutorial::GetTutorialCompleted() {
    return Model().IsTutorialEventSent;
}

void RDataTutorial::SetTutorialCompleted(bool isOn) {
    Model().IsTutorialEventSent = isOn;
}

bool RDataTutorial::IsTemperatureTutorialCompleted() {
    return Model().IsTemperatureTutorialFinished;
}

void RDataTutorial::SetTemperatureTutorialCompleted(bool didFinish) {
    Model().IsTemperatureTutorialFinished = didFinish;
}

void RDataTutorial::CopyDataToStorage() {
    // Despite its text, this key was true while the tutorial was still running.
    SetTutorialActive(repository.Get(RData::TUTOTRIAL_ACTIVE, true));
    // The temperature tutorial's flag is not read from an old key, so the migration leaves it as
    // it is.
    SetTutorialCompleted(repository.Get(RData::TUTOTRIAL_ACTIVE_EVENT, false));
}

bool RDataTutorial::HasKey() {
    // One key is enough. If only the event key exists, the copy takes the fallback for the other
    // and the tutorial counts as active.
    return AnyExists({RData::TUTOTRIAL_ACTIVE, RData::TUTOTRIAL_ACTIVE_EVENT});
}

}  // namespace zarv::inline GAME::inline DAL
