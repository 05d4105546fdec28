#pragma once

#include <memory>

#include "game/persistence/repositories/base_r_data.h"
#include "game/persistence/storage/models/reward_models.h"

namespace zarv::inline GAME::inline DAL {

/// The daily login calendar.
class RDataDailyReward : public BaseRData {
public:
    using BaseRData::BaseRData;

    /// The stored model itself.
    std::shared_ptr<DailyRewardDataModel> GetData();
};

}  // namespace zarv::inline GAME::inline DAL
