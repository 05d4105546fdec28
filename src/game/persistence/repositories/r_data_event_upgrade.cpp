/*
 * Holds the granted stat events in the reward model and brings them over from an old preference
 * key. HasKey tests for that key, and CopyDataToStorage replaces the stored list with what it
 * reads there.
 */
#include "game/persistence/repositories/r_data_event_upgrade.h"

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/repositories/r_data_keys.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

RewardDataModel& Model() {
    return *RStorage::Instance().RewardDataModel;
}

}  // namespace

std::shared_ptr<StatEventDataList> RDataEventUpgrade::GetStatDataEventList() {
    // Caller and model share this list, so edits count without a call to the setter.
    return Ensured(Model().StatEvents);
}

void RDataEventUpgrade::SetStatDataEventList(std::shared_ptr<StatEventDataList> list) {
    Model().StatEvents = std::move(list);
}

void RDataEventUpgrade::CopyDataToStorage() {
    SetStatDataEventList(repository.GetLegacy<StatEventDataList>(RData::EVENTUPGRADES));
}

bool RDataEventUpgrade::HasKey() {
    return repository.Exists(RData::EVENTUPGRADES);
}

}  // namespace zarv::inline GAME::inline DAL
