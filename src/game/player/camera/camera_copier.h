#pragma once

#include "engine/camera/camera.h"
#include "engine/tween/tween_handle.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Keeps the field of view of the camera on its object equal to another's.
class CameraCopier : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("updateType", updateType)("targetCamera", targetCamera); }

    void OnUpdate() override {
        if (updateType == UpdateType::Normal) Copy();
    }

    /// A camera has no use for physics steps, so `Fixed` counts as `Late`.
    void OnLateUpdate() override {
        if (updateType != UpdateType::Normal) Copy();
    }

private:
    void Copy() {
        if (targetCamera) Require<Camera>().SetFieldOfView(targetCamera->FieldOfView());
    }

    UpdateType updateType = UpdateType::Normal;
    Ref<Camera> targetCamera;
};

}  // namespace zarv
