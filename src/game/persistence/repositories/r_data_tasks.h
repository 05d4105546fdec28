#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/persistence/repositories/base_r_data.h"
#include "game/vocabulary/currency_amount.h"
#include "game/vocabulary/task_data.h"

namespace zarv::inline GAME::inline DAL {

/// The daily and weekly tasks, under "DailyTasks" and "WeeklyTasks".
class RDataTasks : public BaseRData {
public:
    using BaseRData::BaseRData;

    /// The stored record itself.
    std::shared_ptr<RTasksListData> GetDailyData(const std::string& keySuffix);
    void SetDailyData(const std::string& keySuffix, std::shared_ptr<RTasksListData> data);
    std::vector<CurrencyAmount> GetRewardData(const std::string& keySuffix);
    void SetRewardData(const std::string& keySuffix, const std::vector<CurrencyAmount>& currencyAmounts);
};

}  // namespace zarv::inline GAME::inline DAL
