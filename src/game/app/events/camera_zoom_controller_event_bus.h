#pragma once

#include "engine/core/event.h"

namespace zarv {

struct CameraZoomControllerEventBus {
    /// The greatest height and field of view that the camera will now reach.
    static inline Event<float, float> OnCameraZoomCalculated;
};

}  // namespace zarv
