/*
 * Makes the camera component types known to the registry and runs the rigs' shared step in the
 * cameras phase.
 */
#include "engine/camera/components.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/impulse_source.h"
#include "engine/scene/registry.h"

namespace zarv {

void RegisterCameras(Registry& registry) {
    registry.Add<Camera, CameraRig, ImpulseSource, VirtualCamera>();
    registry.AddSystem(Phase::Cameras, &CameraRig::AdvanceAll);
}

}  // namespace zarv
