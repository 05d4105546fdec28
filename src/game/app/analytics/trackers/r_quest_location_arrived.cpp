/*
 * Listens for quest updates and reports a quest at its first one. The stored flag, looked up by
 * the quest's name, is set before the report, so later updates of that quest return early.
 */
#include "game/app/analytics/trackers/r_quest_location_arrived.h"

#include "game/app/analytics/r_analytics.h"
#include "game/app/events/quest_events.h"

namespace zarv {

void RQuestLocationArrived::Construct(RDataQuestArrived& dataQuestArrived) {
    arrivals = dataQuestArrived;
    EventManager::Quest::OnQuestUpdated.Add(this, &RQuestLocationArrived::OnQuestUpdated);
}

void RQuestLocationArrived::OnQuestUpdated(const std::shared_ptr<QuestDetails>& quest) {
    if (arrivals->GetQuestArrived(quest->name)) return;
    arrivals->SetQuestArrived(quest->name, true);
    RAnalytics::Quest::QuestLocationArrived(quest->name, quest->questIndex);
}

}  // namespace zarv
