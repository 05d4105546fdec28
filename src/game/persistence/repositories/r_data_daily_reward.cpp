/*
 * Hands out the pointer held by the storage singleton, so callers edit the stored calendar
 * directly.
 */
#include "game/persistence/repositories/r_data_daily_reward.h"

#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {

std::shared_ptr<DailyRewardDataModel> RDataDailyReward::GetData() {
    return RStorage::Instance().DailyRewardDataModel;
}

}  // namespace zarv::inline GAME::inline DAL
