/*
 * Captures the offsets at the start and reapplies them to the target's current pose on every
 * update.
 */
#include "game/framework/scene/offset_tracker.h"

namespace zarv {

void OffsetTracker::Describe(Fields& fields) {
    fields("targetObject", targetObject)("offset", offset)("trackRotation", trackRotation);
    fields("startWithWorldOffset", startWithWorldOffset);
}

void OffsetTracker::OnStart() {
    if (startWithWorldOffset) offset = GetTransform().Position() - targetObject->Position();
    // This is the object's own world rotation. `OnUpdate` applies it before the target's, so an
    // unrotated target leaves it unchanged.
    if (trackRotation) rotationOffset = GetTransform().Rotation();
}

void OffsetTracker::OnUpdate() {
    if (!targetObject) return;
    GetTransform().SetPosition(targetObject->Position() + offset);
    if (trackRotation) GetTransform().SetRotation(targetObject->Rotation() * rotationOffset);
}

}  // namespace zarv
