#pragma once

#include <optional>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_handle.h"

namespace zarv {

/// `Shortest` takes each angle the short way round and `Beyond360` as far as it is written. The other two turn by the
/// angles, about the world's axes or the transform's own.
ZARV_ENUM(RotateMode, Shortest, Beyond360, WorldAxisAdd, LocalAxisAdd);

struct ShakeOptions {
    /// Changes of direction a second.
    int vibrato = 10;
    /// How far, in degrees, each swing may stray from straight back.
    float randomness = 90;
    /// Keeps a shaken position on whole units.
    bool snapping = false;
    bool fadeOut = true;
};

struct PathOptions {
    PathType type = PathType::Linear;
    /// Returns to where it started.
    bool closed = false;
    /// The points are in the parent's space.
    bool local = false;
    /// Faces the point that lies this share of the path further on.
    std::optional<float> lookAhead;
};

}  // namespace zarv

namespace zarv::tween {

Tween Move(Ref<Transform> target, Vec3 position, float seconds);
Tween MoveX(Ref<Transform> target, float x, float seconds);
Tween MoveY(Ref<Transform> target, float y, float seconds);
Tween MoveZ(Ref<Transform> target, float z, float seconds);
Tween MoveLocal(Ref<Transform> target, Vec3 position, float seconds);
Tween MoveLocalX(Ref<Transform> target, float x, float seconds);
Tween MoveLocalY(Ref<Transform> target, float y, float seconds);
Tween MoveLocalZ(Ref<Transform> target, float z, float seconds);

Tween Rotate(Ref<Transform> target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween RotateLocal(Ref<Transform> target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween Rotate(Ref<Transform> target, Quat rotation, float seconds);
Tween RotateLocal(Ref<Transform> target, Quat rotation, float seconds);
/// Turns to face a world point; `yawOnly` keeps the transform level.
Tween LookAt(Ref<Transform> target, Vec3 point, float seconds, bool yawOnly = false);

Tween Scale(Ref<Transform> target, Vec3 scale, float seconds);
Tween Scale(Ref<Transform> target, float scale, float seconds);
Tween ScaleX(Ref<Transform> target, float x, float seconds);
Tween ScaleY(Ref<Transform> target, float y, float seconds);
Tween ScaleZ(Ref<Transform> target, float z, float seconds);

// The motions below are linear in time unless eased, and take no `From` or `Relative`.

/// Hops to the position in arcs that rise `power` above the straight way.
Tween Jump(Ref<Transform> target, Vec3 position, float power, int jumps, float seconds);
Tween JumpLocal(Ref<Transform> target, Vec3 position, float power, int jumps, float seconds);

/// Springs out by `punch` and settles where it began, with `vibrato` swings a second. `elasticity`, from 0 to 1, is
/// how far it may swing to the other side.
Tween PunchPosition(Ref<Transform> target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<Transform> target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<Transform> target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// Trembles by up to `strength` on each local axis and ends where it began.
Tween ShakePosition(Ref<Transform> target, Vec3 strength, float seconds, ShakeOptions options = {});
Tween ShakeRotation(Ref<Transform> target, Vec3 strength, float seconds, ShakeOptions options = {});
Tween ShakeScale(Ref<Transform> target, Vec3 strength, float seconds, ShakeOptions options = {});

/// Travels at an even pace from where the target is through the points; see `Path` for their meaning.
Tween FollowPath(Ref<Transform> target, std::vector<Vec3> points, float seconds, PathOptions options = {});

}  // namespace zarv::tween
