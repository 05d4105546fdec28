/*
 * Gives a site's camera a priority above the one that follows the creature and switches its object
 * on, or undoes both; the two calls are also registered as named operations.
 */
#include "game/buildings/frame/base_camera.h"

#include "engine/scene/bound_call.h"

namespace zarv {

namespace {

/// Above the camera that follows the creature.
constexpr int kPresentationPriority = 20;

}  // namespace

void BaseCamera::DescribeOperations(Operations& operations) {
    operations("Activate", this, &BaseCamera::Activate)("Inactivate", this, &BaseCamera::Inactivate);
}

void BaseCamera::Activate() {
    vCam->SetPriority(kPresentationPriority);
    vCam->GetObject().SetActive(true);
}

void BaseCamera::Inactivate() {
    vCam->SetPriority(0);
    vCam->GetObject().SetActive(false);
}

}  // namespace zarv
