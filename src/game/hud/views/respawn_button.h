#pragma once

#include "game/app/levels/level_system.h"
#include "game/app/state/game_state_broker.h"
#include "game/hud/views/click_handler.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

/// Puts the creature back at the start of its sea, and the game back in play.
class RespawnButton : public ClickHandler {
public:
    void Construct(PlayerController& player, ILevelSystem& levels, IGameStateBroker& broker);

    void OnClickButton();

private:
    void OnClick() override { OnClickButton(); }

    Ref<PlayerController> playerController;
    Ref<ILevelSystem> levelSystem;
    Ref<IGameStateBroker> gameStateBroker;
};

}  // namespace zarv
