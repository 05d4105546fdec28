/*
 * Stores a task list and its rewards as two separate repository entries, both named from the
 * caller's suffix. Saving one does not touch the other.
 */
#include "game/persistence/repositories/r_data_tasks.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* kRewardSuffix = "_Reward";

}  // namespace

// The suffix is the whole key here, with nothing put before it.
std::shared_ptr<RTasksListData> RDataTasks::GetDailyData(const std::string& keySuffix) {
    return repository.Get(keySuffix, std::make_shared<RTasksListData>());
}

void RDataTasks::SetDailyData(const std::string& keySuffix, std::shared_ptr<RTasksListData> data) {
    repository.Set(keySuffix, std::move(data));
}

// For "DailyTasks" the rewards are under "DailyTasks_Reward".
std::vector<CurrencyAmount> RDataTasks::GetRewardData(const std::string& keySuffix) {
    return repository.Get(keySuffix + kRewardSuffix, std::vector<CurrencyAmount>());
}

void RDataTasks::SetRewardData(const std::string& keySuffix, const std::vector<CurrencyAmount>& currencyAmounts) {
    repository.Set(keySuffix + kRewardSuffix, currencyAmounts);
}

}  // namespace zarv::inline GAME::inline DAL
