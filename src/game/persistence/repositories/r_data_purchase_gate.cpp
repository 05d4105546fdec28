/*
 * Records which numbered gates are open in the GateInfos list of the PlayerDataModel, with one
 * entry per id. Old saves come in through CopyDataToStorage, which passes each legacy value to
 * SetGateIsOpen.
 */
#include "game/persistence/repositories/r_data_purchase_gate.h"

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/repositories/r_data_keys.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

// The copy and HasKey must use the same count, or one would miss keys that the other finds.
constexpr int kLegacyGateCount = 5;

PlayerDataModel& Model() {
    return *RStorage::Instance().PlayerDataModel;
}

}  // namespace

bool RDataPurchaseGate::GetGateIsOpen(int id) {
    return ValueOf(Model().GateInfos, &OpenInfo::id, id).isOpen;
}

void RDataPurchaseGate::SetGateIsOpen(int id, bool isOpen) {
    Store(Model().GateInfos, &OpenInfo::id, {id, isOpen});
}

void RDataPurchaseGate::CopyDataToStorage() {
    for (const auto& [id, key] : NumberedLegacyKeys(RData::PURCHASE_GATE_IS_OPEN, kLegacyGateCount)) {
        // A saved false is stored as well, so a closed gate also gets an entry.
        SetGateIsOpen(id, repository.Get(key, false));
    }
}

bool RDataPurchaseGate::HasKey() {
    return !NumberedLegacyKeys(RData::PURCHASE_GATE_IS_OPEN, kLegacyGateCount).empty();
}

}  // namespace zarv::inline GAME::inline DAL
