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

/// The least that the first steps of the shipped tracks ask for.
constexpr double kStepWorth = 10;

/// Until the first step of the event's track is claimed.
bool FirstStepWaits(const RuntimeEventSystem& event) {
    return event.GetMilestoneCurrentIndex() < 0;
}

}  // namespace

Deed EventGoer::UsePanel() {
    if (!hands.Button("LiveEvent/Close")) return {};
    hasLooked = true;
    if (const RuntimeEventSystem* event = RunningEvent())
        heldAtLastLook = EconomyManager::GetCurrencyAmount(event->currentEventSettings.eventCurrency);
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
    // The badge is drawn, not pressed, so what it announces is read from the wallet: a step's worth more than at the
    // last look is worth another look.
    const double held = EconomyManager::GetCurrencyAmount(event->currentEventSettings.eventCurrency);
    if (!hasLooked || held >= heldAtLastLook + kStepWorth) {
        if (const Deed deed = Press("EventButton")) return deed;
    }
    if (!FirstStepWaits(*event)) return {};
    if (const SpawnerSystem* ground = EventGround(*event)) {
        if (const Deed deed = hunter.HuntIn(*ground)) return fmt::format("{} for the live event", *deed);
    }
    return {};
}

}  // namespace zarv
