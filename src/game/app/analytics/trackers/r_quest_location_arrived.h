#pragma once

#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_quest_arrived.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

/// Reports the first progress on each quest, once for each player.
class RQuestLocationArrived : public RBehaviour {
public:
    void Construct(RDataQuestArrived& dataQuestArrived);

private:
    void OnQuestUpdated(const std::shared_ptr<QuestDetails>& quest);

    Ref<RDataQuestArrived> arrivals;
};

}  // namespace zarv
