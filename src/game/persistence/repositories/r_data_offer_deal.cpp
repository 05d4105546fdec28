/*
 * Keeps the state of the timed deals in the OfferDataModel of RStorage: a list of deals found by
 * id, the active ids and one loop record. Getters and setters work on that model directly, while
 * CopyDataToStorage fills it through the same setters from the repository's legacy keys.
 */
#include "game/persistence/repositories/r_data_offer_deal.h"

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* Prefix = "OfferDeal_";
constexpr const char* PrefixActives = "ActiveOfferDeals_";
constexpr const char* PrefixLoop = "LoopOfferDeals_";

OfferDataModel& Model() {
    return *RStorage::Instance().OfferDataModel;
}

OfferDealLoopData FirstLoop() {
    return {.currentOfferID = OfferDealIdentifiers::SaturdaySale};
}

}  // namespace

std::shared_ptr<OfferDealData> RDataOfferDeal::GetOfferDealData(OfferDealIdentifiers id) {
    auto deal = ValueOf(Model().Deals, &OfferDeals::Id, id);
    return Ensured(deal.Data);
}

void RDataOfferDeal::SetOfferDealData(OfferDealIdentifiers id, std::shared_ptr<OfferDealData> data) {
    Store(Model().Deals, &OfferDeals::Id, {id, std::move(data)});
}

ActiveOfferDealsData RDataOfferDeal::GetActiveOfferDealsData() {
    // With no active deal the caller gets a separate object, so ids added to it reach the model
    // only through SetActiveOfferDealsData.
    return Ensure(Model().ActiveDeals).empty() ? ActiveOfferDealsData{} : ActiveOfferDealsData{Model().ActiveDeals};
}

void RDataOfferDeal::SetActiveOfferDealsData(const ActiveOfferDealsData& data) {
    Model().ActiveDeals = data.ids;
}

// The first call on an empty model stores the FirstLoop record, so later calls share one object
// and a change made through the pointer shows in the model.
std::shared_ptr<OfferDealLoopData> RDataOfferDeal::GetOfferDealLoopData() {
    if (!Model().LoopData) {
        Model().LoopData = std::make_shared<OfferDealLoopData>(FirstLoop());
    }
    return Model().LoopData;
}

void RDataOfferDeal::SetOfferDealLoopData(std::shared_ptr<OfferDealLoopData> data) {
    Model().LoopData = std::move(data);
}

void RDataOfferDeal::CopyDataToStorage() {
    for (const auto& [id, key] : LegacyKeys<OfferDealIdentifiers>(Prefix)) {
        SetOfferDealData(id, repository.GetLegacy<OfferDealData>(key));
    }
    // Without this test the setter would run for a missing key too.
    if (repository.Exists(PrefixActives)) {
        SetActiveOfferDealsData(*repository.GetLegacy<ActiveOfferDealsData>(PrefixActives));
    }
    if (repository.Exists(PrefixLoop)) {
        SetOfferDealLoopData(repository.GetLegacy(PrefixLoop, FirstLoop()));
    }
}

// Tests the same three prefixes that CopyDataToStorage reads, so a lone loop record is enough.
bool RDataOfferDeal::HasKey() {
    return !LegacyKeys<OfferDealIdentifiers>(Prefix).empty() || AnyExists({PrefixActives, PrefixLoop});
}

}  // namespace zarv::inline GAME::inline DAL
