#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "game/app/state/game_state_broker.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Keeps exactly one camera of its set active: the one that the game's state calls for, or the gate's.
class CamSystem : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(IGameStateBroker& broker);

    /// The canvas tagged "MasterCanvas", or null.
    ScreenCanvas* MasterCanvas();

    /// Switches off every camera of the set, and then this one on or off.
    void CameraChange(Ref<VirtualCamera> camera, bool isOn);
    void OnShowGate() { CameraChange(gateCamera, true); }
    void OnShowPlayerCamera() { CameraChange(playerCamera, true); }

private:
    void OnGameStateChanged(GameState state);

    Ref<VirtualCamera> playerCamera;
    Ref<VirtualCamera> startCamera;
    Ref<VirtualCamera> bossCamera;
    Ref<VirtualCamera> winCamera;
    Ref<VirtualCamera> gateCamera;
    Ref<ScreenCanvas> masterCanvas;
};

}  // namespace zarv
