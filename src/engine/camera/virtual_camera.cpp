/*
 * Picks the live camera from a shared list of the enabled ones, and moves a camera after its
 * targets. `Advance` places the camera before it aims, because the aim is taken from the new
 * position. Between frames `anchor` trails the target's position and `binding` the rotation that
 * carries the offset. Until `settled` is set, both jump to their goals and the aim is undamped.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/core/static.h"

namespace zarv {
namespace {

/// What is left of a gap after one damping time.
constexpr float kDampingResidue = 0.01f;

/// Longest in line first.
Static<std::vector<VirtualCamera*>> enabledCameras;

/// The share of a gap that is closed in `seconds`, the same whatever the frame rate.
float CatchUp(float damping, float seconds) {
    // With a damping of 2 seconds, a step of 1 second closes 0.9 of the gap. Two such steps leave
    // 0.1 * 0.1 = 0.01, just what one step of 2 seconds leaves. Zero damping closes it all and
    // must not reach the division.
    return damping > 0 ? 1 - std::pow(kDampingResidue, seconds / damping) : 1;
}

}  // namespace

void CameraFollow::Describe(Fields& fields) {
    fields("bindingMode", bindingMode)("followOffset", followOffset)("damping", damping)("yawDamping", yawDamping);
}

void CameraAim::Describe(Fields& fields) {
    fields("trackedObjectOffset", trackedObjectOffset)("lookAheadTime", lookAheadTime);
    fields("lookAheadSmoothing", lookAheadSmoothing)("lookAheadIgnoreY", lookAheadIgnoreY);
    fields("horizontalDamping", horizontalDamping)("verticalDamping", verticalDamping);
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : *enabledCameras) {
        // Of equals the later in the list wins, so the list's order is the tie-break and must be
        // kept.
        if (!live || camera->priority >= live->priority) live = camera;
    }
    return live;
}

void VirtualCamera::Describe(Fields& fields) {
    fields("priority", priority)("follow", follow)("lookAt", lookAt)("lens", lens);
    fields("followSettings", followSettings)("aimSettings", aimSettings)("blendSeconds", blendSeconds);
}

void VirtualCamera::OnEnable() {
    enabledCameras->push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(*enabledCameras, this);
}

void VirtualCamera::SetPriority(int value) {
    // Raising a camera moves it to the end of the line, ahead of its equals. The count of erased
    // entries keeps a disabled camera from being added; a lowered one keeps its place.
    if (value > priority && std::erase(*enabledCameras, this) > 0) enabledCameras->push_back(this);
    priority = value;
}

void VirtualCamera::SetFollow(Ref<Transform> target) {
    // Only a camera that had no target snaps. From one target to another it glides, with the
    // damping it has.
    if (!follow) Snap();
    follow = target;
    rotationOnAssign.reset();
}

void VirtualCamera::SetLookAt(Ref<Transform> target) {
    lookAt = target;
    // Otherwise the distance between the old target and the new would be taken for velocity and
    // throw the look-ahead off.
    if (target) lastAimPoint = target->Position();
}

void VirtualCamera::Advance(float seconds) {
    if (follow) MoveAfter(*follow, seconds);
    if (lookAt) AimAt(*lookAt, seconds);
    settled = true;
}

View VirtualCamera::GetView() const {
    return {GetTransform().Position(), GetTransform().Rotation(), lens};
}

Quat VirtualCamera::BindingRotation(const Transform& target) const {
    switch (followSettings.bindingMode) {
        case BindingMode::LockToTargetOnAssign: return rotationOnAssign.value_or(target.Rotation());
        case BindingMode::LockToTargetWithWorldUp: return LookRotation(Flat(target.Forward()));
        case BindingMode::LockToTargetNoRoll: return LookRotation(target.Forward());
        case BindingMode::LockToTarget: return target.Rotation();
        case BindingMode::SimpleFollowWithWorldUp:
            // Depends on where the camera stood last frame, so an unsettled camera keeps the
            // binding it has.
            return settled ? LookRotation(Flat(target.Position() - GetTransform().Position())) : binding;
        case BindingMode::WorldSpace: break;
    }
    return kNoRotation;
}

void VirtualCamera::MoveAfter(const Transform& target, float seconds) {
    if (!rotationOnAssign) rotationOnAssign = target.Rotation();
    if (settled) {
        const Vec3 damping = followSettings.damping;
        const Vec3 share(CatchUp(damping.x, seconds), CatchUp(damping.y, seconds), CatchUp(damping.z, seconds));
        binding = Slerp(binding, BindingRotation(target), CatchUp(followSettings.yawDamping, seconds));
        // The gap is turned into the binding's space and back, so that the damping's x, y and z
        // act along the binding's axes, not the world's.
        anchor += binding * (glm::conjugate(binding) * (target.Position() - anchor) * share);
    } else {
        binding = BindingRotation(target);
        anchor = target.Position();
    }
    GetTransform().SetPosition(anchor + binding * followSettings.followOffset);
}

void VirtualCamera::AimAt(const Transform& target, float seconds) {
    if (!settled) {
        // After a snap the target's jump must not count as motion, so the look-ahead starts from
        // rest.
        aimVelocity = Vec3(0);
    } else if (seconds > 0) {
        // A step of zero seconds skips this division and keeps the velocity as it was.
        const Vec3 velocity = (target.Position() - lastAimPoint) / seconds;
        aimVelocity = Lerp(aimVelocity, velocity, CatchUp(aimSettings.lookAheadSmoothing, seconds));
    }
    lastAimPoint = target.Position();

    const Vec3 lead = (aimSettings.lookAheadIgnoreY ? Flat(aimVelocity) : aimVelocity) * aimSettings.lookAheadTime;
    const Vec3 point = lastAimPoint + target.Rotation() * aimSettings.trackedObjectOffset + lead;
    Vec3 angles = ToEuler(LookRotation(point - GetTransform().Position()));
    if (settled) {
        const Vec3 now = GetTransform().EulerAngles();
        // Pitch and yaw each close their own share of the difference from the present angle; roll
        // is taken undamped from the look rotation.
        angles.x = now.x + DeltaAngle(now.x, angles.x) * CatchUp(aimSettings.verticalDamping, seconds);
        angles.y = now.y + DeltaAngle(now.y, angles.y) * CatchUp(aimSettings.horizontalDamping, seconds);
    }
    GetTransform().SetEulerAngles(angles);
}

}  // namespace zarv
