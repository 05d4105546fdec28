/*
 * Declares access to four saved values of the live event, each read and written on its own.
 */
#pragma once

#include <string>

#include "game/persistence/repositories/base_r_data.h"
#include "game/vocabulary/runtime_event_type.h"

namespace zarv::inline GAME::inline DAL {

/// The live event in progress.
class RDataRuntimeEvent : public BaseRData {
public:
    using BaseRData::BaseRData;

    RuntimeEventType GetEventType();
    void SetEventType(RuntimeEventType eventType);
    std::string GetLastDate();
    void SetLastDate(const std::string& date);
    int GetLastRank();
    void SetLastRank(int rankIndex);
    // Returns what was last passed to SetOldLastRank; a call to SetLastRank does not change it.
    int GetOldLastRank();
    void SetOldLastRank(int rankIndex);
};

}  // namespace zarv::inline GAME::inline DAL
