/*
 * Returns the quest state as a copy and writes its three fields one at a time.
 */
#include "game/persistence/repositories/r_data_linear_quest.h"

#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

LinearQuestDataModel& Model() {
    return *RStorage::Instance().LinearQuestDataModel;
}

}  // namespace

LinearQuestData RDataLinearQuest::GetLinearQuestData() {
    return {Model().questIndex, Model().progress, Model().rewardCollected};
}

void RDataLinearQuest::SetLinearQuestLevel(int level) {
    // Progress and the reward flag stay as they were, so a caller moving to another quest has to
    // reset them itself.
    Model().questIndex = level;
}

void RDataLinearQuest::SetLinearQuestProgress(float progress) {
    Model().progress = progress;
}

void RDataLinearQuest::SetLinearQuestRewardCollected(bool rewardCollected) {
    Model().rewardCollected = rewardCollected;
}

}  // namespace zarv::inline GAME::inline DAL
