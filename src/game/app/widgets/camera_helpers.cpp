/*
 * Three components that work with a camera: one turns its object, one reports changes of
 * visibility, and one sets a culling mask.
 */
#include "game/app/widgets/camera_helpers.h"

#include "engine/camera/camera.h"
#include "engine/scene/object.h"

namespace zarv {

void LookAtCamera::LookAt() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 forward = camera->GetTransform().Forward();
    // Takes the camera's direction, not the line to its position, so all such objects stay
    // parallel.
    GetTransform().SetRotation(LookRotation(reverse ? -forward : forward));
}

void OffScreenOptimizer::Describe(Fields& fields) {
    fields("onBecameVisibleEvent", onBecameVisibleEvent)("onBecameInvisibleEvent", onBecameInvisibleEvent)("radius",
                                                                                                           radius);
}

void OffScreenOptimizer::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    const bool seen = camera && camera->Sees(GetTransform().Position(), radius);
    // The exchange stores the new state and yields the old, so calls go out only on a change.
    // Having no camera counts as unseen.
    if (std::exchange(visible, seen) != seen) (seen ? onBecameVisibleEvent : onBecameInvisibleEvent).Invoke();
}

void CameraLayerConsistency::Validate() {
    Require<Camera>().SetCullingMask({~ignoreLayers.bits});
}

}  // namespace zarv
