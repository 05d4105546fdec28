/*
 * Applies the saved bonuses to the stats on construction, then applies and stores each new one as
 * its event arrives.
 */
#include "game/economy/stats/event_stat_mapping.h"

#include "game/app/events/upgrade_events.h"
#include "game/economy/stats/stat_manager.h"

namespace zarv {

void EventStatMapping::Construct(RDataEventUpgrade& repository) {
    eventUpgrades = repository;
    EventManager::Upgrade::OnAddStatEventData.Add(this, &EventStatMapping::Grant);
    // Saved bonuses go through Apply, not Grant, which would add them to the stored list a second
    // time.
    for (const StatEventData& bonus : StatEvents().allEventData) Apply(bonus);
}

void EventStatMapping::Grant(const StatEventData& bonus) {
    Apply(bonus);
    const std::shared_ptr<StatEventDataList> granted = eventUpgrades->GetStatDataEventList();
    granted->AddData(bonus);
    eventUpgrades->SetStatDataEventList(granted);
}

void EventStatMapping::Apply(const StatEventData& bonus) {
    // Numbering the bonuses makes each a source of its own, so that none replaces another.
    const auto source = static_cast<EventType>(count++);
    StatManager::GetStatByName(bonus.statName).AddToList(bonus.calculationType, source, bonus.value);
}

}  // namespace zarv
