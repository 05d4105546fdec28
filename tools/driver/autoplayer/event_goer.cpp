#include "driver/autoplayer/event_goer.h"

#include "game/economy/wallet/economy_manager.h"
#include "game/persistence/repositories/r_data_milestone.h"
#include "game/progression/liveevents/runtime_event_system.h"

namespace zarv {
namespace {

const RuntimeEventSystem* RunningEvent() {
    const RuntimeEventSystem* system = FindInScenes<RuntimeEventSystem>();
    return system && system->isEventStarted ? system : nullptr;
}

/// The event's spawner with the most of its fish out.
const SpawnerSystem* EventGround(const RuntimeEventSystem& event) {
    const SpawnerSystem* best = nullptr;
    for (const SpawnerSystem* area : FindAllInScenes<SpawnerSystem>()) {
        if (area->GetEnemyType() != event.currentEventSettings.eventEnemyType || area->GetActiveEnemyCount() == 0)
            continue;
        if (!best || area->GetActiveEnemyCount() > best->GetActiveEnemyCount()) best = area;
    }
    return best;
}

/// Until the first step of the event's track is claimed.
bool FirstStepWaits(const RuntimeEventSystem& event) {
    return event.GetMilestoneCurrentIndex() < 0;
}

}  // namespace

Deed EventGoer::UsePanel() {
    if (!hands.Button("LiveEvent/Close")) return {};
    hasLooked = true;
    if (const Deed deed = Press("LiveEvent/Claim/Button")) return deed;
    if (!hasSeenRanking) {
        if (const Deed deed = Press("LiveEvent/Tabs/Ranking")) {
            hasSeenRanking = true;
            return deed;
        }
    }
    return Press("LiveEvent/Close");
}

Deed EventGoer::Pursue() {
    const RuntimeEventSystem* event = RunningEvent();
    if (!event) return {};
    if (!hasLooked || hands.Button("EventButton/Badge")) {
        if (const Deed deed = Press("EventButton")) return deed;
    }
    if (!FirstStepWaits(*event)) return {};
    if (const SpawnerSystem* ground = EventGround(*event)) {
        if (const Deed deed = hunter.HuntIn(*ground)) return fmt::format("{} for the live event", *deed);
    }
    return {};
}

}  // namespace zarv
