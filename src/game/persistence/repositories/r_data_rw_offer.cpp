/*
 * Reads and writes one RWOfferDataModel in RStorage. GetRWOfferRData hands out that model itself,
 * so its holder sees what the setters change and can change the stored state directly.
 */
#include "game/persistence/repositories/r_data_rw_offer.h"

#include "game/persistence/repositories/saved_time.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

RWOfferDataModel& Model() {
    return *RStorage::Instance().RWOfferDataModel;
}

}  // namespace

std::shared_ptr<RWOfferDataModel> RDataRWOffer::GetRWOfferRData() {
    return RStorage::Instance().RWOfferDataModel;
}

int RDataRWOffer::GetClaimedAdCount() {
    return Model().claimedIndex;
}

void RDataRWOffer::SetClaimedAdCount(int index) {
    Model().claimedIndex = index;
}

bool RDataRWOffer::GetIsActive() {
    return Model().isActive;
}

void RDataRWOffer::SetIsActive(bool isActive) {
    Model().isActive = isActive;
}

bool RDataRWOffer::GetIsExpired() {
    return Model().isExpired;
}

void RDataRWOffer::SetIsExpired(bool isExpired) {
    Model().isExpired = isExpired;
}

DateTime RDataRWOffer::GetStartDate() {
    return DateOrNow(Model().startDate);
}

void RDataRWOffer::SetStartDate(DateTime date) {
    Model().startDate = date.ToFileTime();
}

void RDataRWOffer::ResetAll() {
    // The new value is built before the assignment, so the start date is read before anything is
    // reset. Assigning into the object, and not replacing the pointer, keeps models handed out
    // earlier up to date.
    Model() = {.startDate = Model().startDate};
}

}  // namespace zarv::inline GAME::inline DAL
