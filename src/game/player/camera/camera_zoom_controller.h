#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/scene/asset.h"
#include "game/framework/r_behaviour.h"
#include "game/player/controller/steering.h"
#include "game/vocabulary/stat_name.h"

namespace zarv {

/// The limits of the camera's height and of its field of view. At rest each lies between its `min` and its `maxMin`,
/// by the catching radius; at full push it grows toward its `max`, by the move speed. Remote configuration replaces
/// the four outer limits.
struct CameraDistanceSo {
    float minCameraDistance = 17;
    float maxMinCameraDistance = 20;
    float maxCameraDistance = 23;
    float minCameraFOV = 65;
    float maxMinCameraFOV = 70;
    float maxCameraFOV = 80;

    void Describe(Fields& fields);
};

/// Raises the player's camera and widens its view the further the joystick is pushed.
class CameraZoomController : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(ISteering& steering);
    void OnUpdate() override;

    void ReloadRemoteData();
    void CalculateZoom();

private:
    Task<> Init();
    void UpgradeOnOnUpgradeIncreased(StatName stat);

    Ref<VirtualCamera> playerCamera;
    Asset<CameraDistanceSo> cameraZoomSettings;

    Ref<ISteering> joystickSystem;
    bool ready = false;
    /// At rest.
    float minY = 0;
    float minFov = 0;
    /// At full push.
    float cameraMaxZoomAmount = 0;
    float cameraFOV = 0;
};

}  // namespace zarv
