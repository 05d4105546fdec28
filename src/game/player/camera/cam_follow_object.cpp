/*
 * Eases an object toward another transform in the one update callback that `updateType` selects.
 */
#include "game/player/camera/cam_follow_object.h"

#include "engine/core/time.h"

namespace zarv {

void CamFollowObject::Describe(Fields& fields) {
    fields("playerTransform", playerTransform)("smoothSpeed", smoothSpeed)("updateType", updateType);
}

void CamFollowObject::FollowIn(UpdateType moment) {
    if (moment != updateType) return;
    Transform& transform = GetTransform();
    // With a speed of 0.125 and a delta of 0.02, this covers 0.25% of the gap.
    transform.SetPosition(Lerp(transform.Position(), playerTransform->Position(), Time::Delta() * smoothSpeed));
}

}  // namespace zarv
