/*
 * Saves the event type, a date and two ranks through the repository, each under its own key and
 * independent of the others.
 */
#include "game/persistence/repositories/r_data_runtime_event.h"

#include "game/persistence/repositories/r_data_keys.h"

namespace zarv::inline GAME::inline DAL {

RuntimeEventType RDataRuntimeEvent::GetEventType() {
    return repository.Get(RData::CURRENT_EVENT, RuntimeEventType::None);
}

void RDataRuntimeEvent::SetEventType(RuntimeEventType eventType) {
    repository.Set(RData::CURRENT_EVENT, eventType);
}

std::string RDataRuntimeEvent::GetLastDate() {
    return repository.Get(RData::LASTDATE, std::string());
}

void RDataRuntimeEvent::SetLastDate(const std::string& date) {
    repository.Set(RData::LASTDATE, date);
}

// Gives 0 when no rank was saved, the same as for a saved index 0.
int RDataRuntimeEvent::GetLastRank() {
    return repository.Get(RData::LASTRANK, 0);
}

// Overwrites the earlier rank without copying it to OLDLASTRANK; a caller that wants to keep it
// must read it before this call and pass it to SetOldLastRank.
void RDataRuntimeEvent::SetLastRank(int rankIndex) {
    repository.Set(RData::LASTRANK, rankIndex);
}

int RDataRuntimeEvent::GetOldLastRank() {
    return repository.Get(RData::OLDLASTRANK, 0);
}

void RDataRuntimeEvent::SetOldLastRank(int rankIndex) {
    repository.Set(RData::OLDLASTRANK, rankIndex);
}

}  // namespace zarv::inline GAME::inline DAL
