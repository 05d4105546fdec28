#pragma once

#include "game/player/controller/event_subscriber.h"

namespace zarv {

/// Places the creature once the levels are loaded, and then lets the loading screen finish.
class PlayerPositionController : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("navMeshAgent", navMeshAgent); }
    void Construct(ILevelSystem& levels, RDataPlayer& dataPlayer, PlayerController& player);
    void OnDestroy() override;

private:
    Task<> Init();

    Ref<NavigationAgent> navMeshAgent;
    std::unique_ptr<IPlayerPositionService> playerPositionService;
    std::unique_ptr<IEventSubscriber> eventSubscriber;
};

}  // namespace zarv
