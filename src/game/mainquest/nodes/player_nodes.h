#pragma once

#include "game/app/bridges/hud_views.h"
#include "game/app/levels/level_system.h"
#include "game/composite/scene/composite_object.h"
#include "game/player/controller/player_controller.h"

// The nodes with which a scripted scene takes hold of the player.
namespace zarv {

class ResetFinger : public InstantAction {
    void Perform() override { JoystickBus::Invoke_ResetFinger(); }
};

/// Puts the creature at the start of the sea that it is in.
class WarpPlayerLevel1SpawnPosition : public InstantAction {
public:
    void Construct(ILevelSystem& levels, PlayerController& player);

private:
    void Perform() override;

    Ref<ILevelSystem> levelSystem;
    Ref<PlayerController> playerController;
};

/// Holds a scene back while the game is loading or the creature is defeated.
class WaitUntilPlayerInControl : public WaitUntilCondition {
    bool Condition() override;
};

}  // namespace zarv
