/*
 * Records which numbered bases are open in the BaseInfos list of the PlayerDataModel, finding each
 * entry by its id. CopyDataToStorage fills that list from the numbered legacy keys.
 */
#include "game/persistence/repositories/r_data_purchase_base_r_data.h"

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/repositories/r_data_keys.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

// Limits only the legacy lookup; GetIsOpen and SetIsOpen do not check ids against it.
constexpr int kLegacyBaseCount = 5;

PlayerDataModel& Model() {
    return *RStorage::Instance().PlayerDataModel;
}

}  // namespace

bool RDataPurchaseBaseRData::GetIsOpen(int id) {
    return ValueOf(Model().BaseInfos, &OpenInfo::id, id).isOpen;
}

void RDataPurchaseBaseRData::SetIsOpen(int id, bool isOpen) {
    Store(Model().BaseInfos, &OpenInfo::id, {id, isOpen});
}

void RDataPurchaseBaseRData::CopyDataToStorage() {
    for (const auto& [id, key] : NumberedLegacyKeys(RData::PURCHASE_BASE_IS_OPEN, kLegacyBaseCount)) {
        SetIsOpen(id, repository.Get(key, false));
    }
}

// Uses the same key list as the copy, so a key counts here even when its saved value is false.
bool RDataPurchaseBaseRData::HasKey() {
    return !NumberedLegacyKeys(RData::PURCHASE_BASE_IS_OPEN, kLegacyBaseCount).empty();
}

}  // namespace zarv::inline GAME::inline DAL
