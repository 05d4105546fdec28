#pragma once

#include <memory>

#include "game/persistence/repositories/migrating_r_data.h"
#include "game/vocabulary/offer_deal.h"

namespace zarv::inline GAME::inline DAL {

/// The state of the timed deals.
class RDataOfferDeal : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    /// The stored record, or a new one that is not stored.
    std::shared_ptr<OfferDealData> GetOfferDealData(OfferDealIdentifiers id);
    void SetOfferDealData(OfferDealIdentifiers id, std::shared_ptr<OfferDealData> data);
    /// Holds the stored list while a deal is active, and otherwise a new one that is not stored.
    ActiveOfferDealsData GetActiveOfferDealsData();
    void SetActiveOfferDealsData(const ActiveOfferDealsData& data);
    std::shared_ptr<OfferDealLoopData> GetOfferDealLoopData();
    void SetOfferDealLoopData(std::shared_ptr<OfferDealLoopData> data);

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
