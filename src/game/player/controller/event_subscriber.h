/*
 * Declares the listener that ties position requests and saves to the player, behind an interface
 * with which an owner can switch it on and off.
 */
#pragma once

#include "game/player/controller/player_controller.h"
#include "game/player/controller/player_position_service.h"

namespace zarv {

class IEventSubscriber {
public:
    virtual ~IEventSubscriber() = default;

    virtual void SubscribeEvents() = 0;
    virtual void UnsubscribeEvents() = 0;
};

/// Warps the creature on request, and notes its position before each save.
class EventSubscriber final : public IEventSubscriber, public Tracked {
public:
    // Construction subscribes to nothing; events arrive only between SubscribeEvents and
    // UnsubscribeEvents.
    EventSubscriber(IPlayerPositionService& positionService, RDataPlayer& dataPlayer, PlayerController& player)
        : playerPositionService(positionService), dataPlayer(dataPlayer), playerController(player) {}

    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

private:
    void OnPlayerPositionChange(Vec3 position) { playerPositionService.WarpToPosition(position); }
    void OnSavingData();

    // A plain reference, unlike the two below, so the service has to outlive this object.
    IPlayerPositionService& playerPositionService;
    Ref<RDataPlayer> dataPlayer;
    Ref<PlayerController> playerController;
};

}  // namespace zarv
