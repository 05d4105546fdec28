#pragma once

#include <optional>

#include "engine/camera/view.h"
#include "engine/scene/object.h"

namespace zarv {

/// Which of the target's turns the follow offset turns with. `SimpleFollowWithWorldUp` trails it like a kite.
ZARV_ENUM(BindingMode, LockToTargetOnAssign, LockToTargetWithWorldUp, LockToTargetNoRoll, LockToTarget, WorldSpace,
          SimpleFollowWithWorldUp);

/// How a virtual camera keeps its place. A damping is the seconds it takes to all but catch up; 0 is rigid.
struct CameraFollow {
    BindingMode bindingMode = BindingMode::WorldSpace;
    Vec3 followOffset{0, 15, -8};
    Vec3 damping{0};
    float yawDamping = 0;

    void Describe(Fields& fields);
};

/// How a virtual camera keeps its aim.
struct CameraAim {
    Vec3 trackedObjectOffset{0};
    /// Aims where the target will be in this many seconds, by its velocity smoothed over `lookAheadSmoothing` seconds.
    float lookAheadTime = 0;
    float lookAheadSmoothing = 1;
    bool lookAheadIgnoreY = true;
    float horizontalDamping = 0;
    float verticalDamping = 0;

    void Describe(Fields& fields);
};

/// A shot that the `CameraRig` may take. The enabled one with the highest priority is live, and of equals the one
/// enabled or raised last. Without a follow target it stays where it stands; without a look-at target it keeps its
/// rotation.
class VirtualCamera : public Component {
public:
    /// Or null, when none is enabled.
    static VirtualCamera* Live();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    int Priority() const { return priority; }
    void SetPriority(int value);
    Transform* Follow() const { return follow.Get(); }
    void SetFollow(Ref<Transform> target);
    Transform* LookAt() const { return lookAt.Get(); }
    void SetLookAt(Ref<Transform> target);

    Lens& GetLens() { return lens; }
    CameraFollow& FollowSettings() { return followSettings; }
    CameraAim& AimSettings() { return aimSettings; }
    /// How long the blend to this camera takes, when it differs from the rig's.
    std::optional<float> BlendSeconds() const { return blendSeconds; }

    /// Forgets its damping, so that its next pose is exact. For when the target has been teleported.
    void Snap() { settled = false; }
    /// Moves its own transform after its targets. The rig calls it for the cameras in use.
    void Advance(float seconds);
    View GetView() const;

private:
    Quat BindingRotation(const Transform& target) const;
    void MoveAfter(const Transform& target, float seconds);
    void AimAt(const Transform& target, float seconds);

    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Lens lens;
    CameraFollow followSettings;
    CameraAim aimSettings;
    std::optional<float> blendSeconds;

    bool settled = false;
    std::optional<Quat> rotationOnAssign;
    Quat binding = kNoRotation;
    Vec3 anchor{0};
    Vec3 lastAimPoint{0};
    Vec3 aimVelocity{0};
};

}  // namespace zarv
