#pragma once

#include "game/mainquest/teleport/teleporter_base.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

/// The creature as a traveller: it shrinks into the doorway, vanishes, and grows out of the other building.
class PlayerTeleportableUnit : public TeleportableBase {
public:
    void Describe(Fields& fields) override { fields("enterDuration", enterDuration)("scaleFactor", scaleFactor); }
    void Construct(PlayerController& player) { playerController = player; }

protected:
    Task<> OnTeleport(Ref<TeleporterBase> source, Ref<TeleporterBase> target) override;

private:
    Task<> Hum();

    Ref<PlayerController> playerController;
    float enterDuration = 0.25f;
    float scaleFactor = 0.6f;
};

}  // namespace zarv
