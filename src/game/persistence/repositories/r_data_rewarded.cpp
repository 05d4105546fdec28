/*
 * Splits its data over two places: the eaten count is in the PlayerDataModel of RStorage, while
 * the daily count and the watch date go straight through the repository. The copy and HasKey
 * therefore deal with the eaten count alone.
 */
#include "game/persistence/repositories/r_data_rewarded.h"

#include "game/persistence/repositories/r_data_keys.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

PlayerDataModel& Model() {
    return *RStorage::Instance().PlayerDataModel;
}

}  // namespace

int RDataRewarded::GetFishCount() {
    return Model().EatCount;
}

void RDataRewarded::SetFishCount(int count) {
    Model().EatCount = count;
}

void RDataRewarded::IncreaseFishCount() {
    ++Model().EatCount;
}

// Does not look at the watch date, so a count from an earlier day is returned until
// SetDailyRewardedWatchCount changes it.
int RDataRewarded::GetDailyRewardedCount() {
    return repository.Get(RData::DAILY_REWARDED_COUNT, 0);
}

void RDataRewarded::SetDailyRewardedWatchCount(int count) {
    repository.Set(RData::DAILY_REWARDED_COUNT, count);
}

std::string RDataRewarded::GetRewardedWatchDate() {
    return repository.Get(RData::REWARDED_WATCH_DATE, std::string());
}

void RDataRewarded::SetRewardedWatchDate(const std::string& date) {
    repository.Set(RData::REWARDED_WATCH_DATE, date);
}

void RDataRewarded::CopyDataToStorage() {
    SetFishCount(repository.Get(RData::EAT_FISH_COUNT, 0));
}

bool RDataRewarded::HasKey() {
    return repository.Exists(RData::EAT_FISH_COUNT);
}

}  // namespace zarv::inline GAME::inline DAL
