#pragma once

#include <string>

#include "game/persistence/repositories/migrating_r_data.h"
#include "game/vocabulary/shop.h"

namespace zarv::inline GAME::inline DAL {

/// The subscription and its daily prize. Dates are texts, empty when not set.
class RDataSubscription : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    bool GetSubscriptionActive();
    void SetSubscription_Active(bool isActive);
    /// After an update this migrates first, since the start-up migration passes over players who finished the tutorial.
    std::string GetFirstLoginDate();
    void SetFirstTime(const std::string& date);
    std::string GetDailyRewardDate();
    void SetDailyRewardDate(const std::string& date);
    bool GetDailyRewardClaimed();
    void SetDailyRewardClaimed(bool isClaimed);
    SubscriptionType GetSubscriptionType();
    void SetSubscriptionType(SubscriptionType type);

    /// The version check says here whether this run follows an update.
    static void SetVersionUpdated(bool isUpdated);

    void LoadData() override;
    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
