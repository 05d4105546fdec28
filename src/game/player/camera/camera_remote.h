#pragma once

#include "game/framework/r_behaviour.h"
#include "game/player/camera/r_camera_data.h"

namespace zarv {

/// Applies the remote value "cam_play" to the virtual camera on its object. A section that the value lacks, or a value
/// that does not parse, leaves the camera as the scene has it.
class CameraRemote : public RBehaviour {
public:
    void Construct();
    void UpdateCameraConfig();

    void SetComposerData(const RComposerData& data);
    void SetTransposerData(const RTransposerData& data);
    /// A field of view or a clip plane that is not above 0 would draw nothing, so the camera keeps its own.
    void SetLensData(const RLensData& data);

    RComposerData GetComposerData() const;
    RTransposerData GetTransposerData() const;
    RLensData GetLensData() const;
    RCameraData GetAimFollowData() const { return {GetComposerData(), GetTransposerData(), GetLensData()}; }

private:
    Ref<VirtualCamera> camera;
};

}  // namespace zarv
