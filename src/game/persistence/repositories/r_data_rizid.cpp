/*
 * Counts uses in the RizidDataModel of RStorage and announces each increase.
 */
#include "game/persistence/repositories/r_data_rizid.h"

#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

RizidDataModel& Model() {
    return *RStorage::Instance().RizidDataModel;
}

}  // namespace

int RDataRizid::GetRizidUseCount() {
    return Model().UseCount;
}

void RDataRizid::IncreaseRizidUseCount() {
    // The model is updated before the event, so a listener calling GetRizidUseCount gets the new
    // count.
    const int count = ++Model().UseCount;
    OnRizidUseCountChanged.Invoke(count);
}

}  // namespace zarv::inline GAME::inline DAL
