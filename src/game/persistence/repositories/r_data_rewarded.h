#pragma once

#include <string>

#include "game/persistence/repositories/migrating_r_data.h"

namespace zarv::inline GAME::inline DAL {

/// How many creatures were eaten, which gates the first rewarded offer, and the day's watched videos.
class RDataRewarded : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    int GetFishCount();
    void SetFishCount(int count);
    void IncreaseFishCount();
    int GetDailyRewardedCount();
    void SetDailyRewardedWatchCount(int count);
    std::string GetRewardedWatchDate();
    void SetRewardedWatchDate(const std::string& date);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
