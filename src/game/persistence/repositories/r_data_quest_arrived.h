#pragma once

#include "game/persistence/repositories/base_r_data.h"
#include "game/vocabulary/quest_name_library.h"

namespace zarv::inline GAME::inline DAL {

/// Whether the player's arrival at a quest's place has been reported.
class RDataQuestArrived : public BaseRData {
public:
    using BaseRData::BaseRData;

    bool GetQuestArrived(QuestNameLibrary tag);
    void SetQuestArrived(QuestNameLibrary tag, bool isArrived);
};

}  // namespace zarv::inline GAME::inline DAL
