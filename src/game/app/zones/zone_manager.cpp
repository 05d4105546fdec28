/*
 * Announces the zone when it changes and, while enabled, whenever the game is set running.
 */
#include "game/app/zones/zone_manager.h"

#include "game/app/events/game_events.h"

namespace zarv {

void ZoneManager::OnEnable() {
    EventManager::Game::OnGameSetRunning.Add(this, &ZoneManager::Announce);
}

void ZoneManager::OnDisable() {
    EventManager::Game::OnGameSetRunning.Remove(this, &ZoneManager::Announce);
}

void ZoneManager::ChangeZone(ZoneTypes zone) {
    // The new zone is stored first, so listeners that read CurrentZone already see it.
    if (std::exchange(currentZone, zone) != zone) Announce();
}

}  // namespace zarv
