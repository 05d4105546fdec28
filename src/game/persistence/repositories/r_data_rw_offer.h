#pragma once

#include <memory>

#include "engine/core/date_time.h"
#include "game/persistence/repositories/base_r_data.h"
#include "game/persistence/storage/models/reward_models.h"

namespace zarv::inline GAME::inline DAL {

/// The watch-TV offer.
class RDataRWOffer : public BaseRData {
public:
    using BaseRData::BaseRData;

    std::shared_ptr<RWOfferDataModel> GetRWOfferRData();
    int GetClaimedAdCount();
    void SetClaimedAdCount(int index);
    bool GetIsActive();
    void SetIsActive(bool isActive);
    bool GetIsExpired();
    void SetIsExpired(bool isExpired);
    /// Now, while no start has been set.
    DateTime GetStartDate();
    void SetStartDate(DateTime date);
    /// Keeps the start date.
    void ResetAll();
};

}  // namespace zarv::inline GAME::inline DAL
