/*
 * Keeps the current index of each milestone type in the reward model and moves old per-type
 * preferences there through the same setter.
 */
#include "game/persistence/repositories/r_data_milestone.h"

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* kPrefix = "Milestone_";

RewardDataModel& Model() {
    return *RStorage::Instance().RewardDataModel;
}

}  // namespace

MilestoneData RDataMilestone::GetMilestoneData(MilestoneType type) {
    const auto* milestone = FindBy(Model().Milestones, &Milestone::MilestoneType, type);
    // The pointer is null for a type without a record, and the default MilestoneData then supplies
    // the index.
    return milestone ? MilestoneData{milestone->CurrentIndex} : MilestoneData{};
}

void RDataMilestone::SetMilestoneData(MilestoneType type, MilestoneData data) {
    Store(Model().Milestones, &Milestone::MilestoneType, {type, data.currentIndex});
}

void RDataMilestone::CopyDataToStorage() {
    for (const auto& [type, key] : LegacyKeys<MilestoneType>(kPrefix)) {
        // A type without an old key does not appear in the loop, so its stored index stays.
        SetMilestoneData(type, *repository.GetLegacy<MilestoneData>(key));
    }
}

bool RDataMilestone::HasKey() {
    // A single old key of any milestone type is enough to report old data.
    return !LegacyKeys<MilestoneType>(kPrefix).empty();
}

}  // namespace zarv::inline GAME::inline DAL
