/*
 * Reads and writes one index in the LTV milestone model. The setter stores what it is given, lower
 * values included, so order and range are up to the caller.
 */
#include "game/persistence/repositories/r_data_ltv_milestone_tracker.h"

#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

LTVMilestoneDataModel& Model() {
    return *RStorage::Instance().LtvMilestoneDataModel;
}

}  // namespace

int RDataLTVMilestoneTracker::GetCurrentLtvIndex() {
    return Model().CurrentLTVIndex;
}

void RDataLTVMilestoneTracker::SetCurrentLtvIndex(int index) {
    Model().CurrentLTVIndex = index;
}

}  // namespace zarv::inline GAME::inline DAL
