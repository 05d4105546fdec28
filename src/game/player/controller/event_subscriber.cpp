/*
 * Connects the player's position to two event buses: a position request warps the agent, and a
 * coming save copies the agent's position into the player data.
 */
#include "game/player/controller/event_subscriber.h"

#include "game/persistence/storage/data_event_bus.h"
#include "game/player/controller/player_event_bus.h"

namespace zarv {

void EventSubscriber::SubscribeEvents() {
    PlayerEventBus::Navigation::OnPlayerPositionChange.Add(this, &EventSubscriber::OnPlayerPositionChange);
    DataEventBus::OnDataSaving.Add(this, &EventSubscriber::OnSavingData);
}

void EventSubscriber::UnsubscribeEvents() {
    PlayerEventBus::Navigation::OnPlayerPositionChange.Remove(this, &EventSubscriber::OnPlayerPositionChange);
    DataEventBus::OnDataSaving.Remove(this, &EventSubscriber::OnSavingData);
}

void EventSubscriber::OnSavingData() {
    // While the controller refuses, this handler leaves the position stored earlier untouched.
    if (!playerController->CanPositionSave()) return;
    // Read at the moment of saving, so movement between saves needs no tracking here.
    const Vec3 position = playerPositionService.GetAgentPosition();
    dataPlayer->SetPlayerLastPosition(position.x, position.y, position.z);
}

}  // namespace zarv
