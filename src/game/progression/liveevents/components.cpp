/*
 * Hands the live event behaviours to the registry in one call. The schedule and its screens come
 * first, then the panel openers, closers and timer, then the ranking tab with its rows and
 * rewards, and last the track's currency display.
 */
#include "game/progression/liveevents/components.h"

#include "engine/scene/registry.h"
#include "game/progression/liveevents/milestone_event_currency.h"
#include "game/progression/liveevents/rank_tab_manager.h"
#include "game/progression/liveevents/runtime_event_system.h"
#include "game/progression/liveevents/runtime_event_ui.h"

namespace zarv {

void RegisterLiveEvents(Registry& registry) {
    registry.Add<RuntimeEventSystem, RuntimeEventUIController, RuntimeEventButton, EventHUDController>();
    registry.Add<RuntimeEventBaseController, RuntimePanelOpener, EventUITimer, EventPanelOpener, EventPanelCloser>();
    registry.Add<EventRankTabOpener, EventTabOpener, RankTabManager, RankObject, RewardItem>();
    registry.Add<MilestoneEventCurrencyController>();
}

}  // namespace zarv
