/*
 * Builds tweens that move, turn, scale, shake or lead a transform along a path. The public
 * functions pick a private template or class, or give `Shaped` a pose of their own, and a
 * `Channel` tells a template which vector to read and write. Shaped motions and paths note their
 * starting state when they begin, not when they are made, so a delayed tween sets out from
 * wherever the transform is by then. Their steps pose it from that noted state, not from the step
 * before.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>

#include "engine/tween/oscillation.h"
#include "engine/tween/value_tween.h"

// The functions below capture plain pointers: a tween never touches a target that is gone.
namespace zarv::tween {
namespace {

// The values double as indices into a `Vec3`, so they must stay in this order.
enum Axis { kX, kY, kZ };

/// One vector of a transform.
template <Vec3 (Transform::*Read)() const, void (Transform::*Write)(Vec3)>
struct Channel {
    static Vec3 Get(const Transform* transform) { return (transform->*Read)(); }
    static void Set(Transform* transform, Vec3 value) { (transform->*Write)(value); }
};

using WorldPosition = Channel<&Transform::Position, &Transform::SetPosition>;
using LocalPosition = Channel<&Transform::LocalPosition, &Transform::SetLocalPosition>;
using WorldAngles = Channel<&Transform::EulerAngles, &Transform::SetEulerAngles>;
using LocalAngles = Channel<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>;
using LocalScale = Channel<&Transform::LocalScale, &Transform::SetLocalScale>;

template <class Vector>
Tween Whole(Transform* transform, Vec3 end, float seconds, bool shortestAngles = false) {
    auto core = detail::MakeTween<detail::ValueTween>(
        transform, [transform] { return TweenValue(Vector::Get(transform)); },
        [transform](const TweenValue& value) { Vector::Set(transform, value.As<Vec3>()); }, end, seconds);
    // Must come before `Launch`, which takes the core away and puts it in the frame loop's list.
    core->shortestAngles = shortestAngles;
    return detail::Launch(std::move(core));
}

template <class Vector>
Tween Along(Axis axis, Transform* transform, float end, float seconds) {
    const auto set = [transform, axis](float value) {
        // Read afresh at each step, so tweens of the other axes can run alongside: with the vector
        // at (1, 2, 3), `MoveX` writing 5 gives (5, 2, 3).
        Vec3 vector = Vector::Get(transform);
        vector[axis] = value;
        Vector::Set(transform, vector);
    };
    return To(transform, [transform, axis] { return Vector::Get(transform)[axis]; }, set, end, seconds);
}

/// Unlike `Slerp` it carries on past its ends, as an overshooting ease asks.
Quat Blend(Quat from, Quat to, float progress) {
    // `glm::slerp` goes the short way round. For nearly equal rotations it mixes linearly, which
    // leaves the length slightly off 1, hence the normalizing.
    return glm::normalize(glm::slerp(from, to, progress));
}

// Tweens the angles turned so far, from zero to `degrees`, and rebuilds the rotation from `start`
// at each step. So 720 makes two full turns, where a blend of two quaternions would see none.
Tween TurnBy(Transform* transform, Vec3 degrees, float seconds, RotateMode mode) {
    const bool aboutWorld = mode == RotateMode::WorldAxisAdd;
    // Shared, because `begin` and `turn` are copied into separate function objects and must reach
    // the same rotation.
    const auto start = std::make_shared<Quat>();
    const auto begin = [=] {
        *start = aboutWorld ? transform->Rotation() : transform->LocalRotation();
        return Vec3(0);
    };
    const auto turn = [=](Vec3 turned) {
        if (aboutWorld) {
            // A turn multiplied on the left is about the world's axes; on the right, as below, it
            // is about the transform's own.
            transform->SetRotation(FromEuler(turned) * *start);
        } else {
            transform->SetLocalRotation(*start * FromEuler(turned));
        }
    };
    return To(transform, begin, turn, degrees, seconds);
}

// In the two additive modes `Angles` plays no part: `mode` alone chooses the axes, so `Rotate` and
// `RotateLocal` then do the same.
template <class Angles>
Tween Turn(Transform* transform, Vec3 degrees, float seconds, RotateMode mode) {
    if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) {
        return TurnBy(transform, degrees, seconds, mode);
    }
    return Whole<Angles>(transform, degrees, seconds, mode == RotateMode::Shortest);
}

template <class Position>
Tween Hop(Transform* transform, Vec3 end, float power, int jumps, float seconds) {
    const auto begin = [=]() -> Shape {
        return [=, start = Position::Get(transform)](float progress) {
            // A count below 1 still makes one jump. The clamp keeps an overshooting ease from
            // starting another, and at progress 1 the fraction is 0, so the transform lands on
            // `end`.
            const float arc = glm::fract(Clamp01(progress) * static_cast<float>(std::max(jumps, 1)));
            Position::Set(transform, glm::mix(start, end, progress) + kUp * (4 * power * arc * (1 - arc)));
        };
    };
    return Shaped(transform, seconds, begin).Ease(Ease::Linear);
}

// The oscillation is fixed when the tween is made, `rest` when it begins. Offsets are added to
// `rest` and so never pile up, but each step overwrites what others did to the vector meanwhile.
template <class Vector>
Tween Oscillate(Transform* transform, Oscillation oscillation, float seconds, bool snapping = false) {
    const auto begin = [=]() -> Shape {
        return [=, rest = Vector::Get(transform)](float progress) {
            const Vec3 offset = oscillation.At(progress);
            Vector::Set(transform, rest + (snapping ? glm::round(offset) : offset));
        };
    };
    return Shaped(transform, seconds, begin).Ease(Ease::Linear);
}

// A class of its own because `Begin` must return the path's length, which a speed-based tween
// divides by its speed: 12 units at 3 a second take 4 seconds.
class PathTween final : public detail::TweenCore {
public:
    PathTween(Transform* transform, std::vector<Vec3> points, float seconds, PathOptions options)
        : TweenCore(transform, seconds), transform(transform), points(std::move(points)), options(options) {
        settings.ease = Ease::Linear;
    }

private:
    static constexpr float kShortestLookAhead = 1e-3f;

    double Begin() override {
        path = Path(options.local ? transform->LocalPosition() : transform->Position(), points, options.type,
                    options.closed);
        return path.Length();
    }

    // Under an overshooting ease the point follows `progress` past 0 or 1, while the heading uses
    // the clamped share. A zero heading, as when `lookAhead` is not set, leaves the rotation
    // alone.
    void Apply(float progress, int) override {
        const Vec3 point = path.PointAt(progress);
        const Vec3 heading = options.lookAhead ? Normalized(Heading(Clamp01(progress))) : Vec3(0);
        if (options.local) {
            transform->SetLocalPose(point, heading == Vec3(0) ? transform->LocalRotation() : LookRotation(heading));
        } else {
            transform->SetPosition(point);
            if (heading != Vec3(0)) transform->SetRotation(LookRotation(heading));
        }
    }

    // Needs `lookAhead` to be set. A closed path wraps: from 0.95, a look-ahead of 0.1 faces the
    // point at 0.05. On an open one the near point stops at 0.999, so that the end still has a
    // stretch to take its direction from.
    Vec3 Heading(float share) const {
        const float ahead = share + std::max(*options.lookAhead, kShortestLookAhead);
        if (options.closed) return path.PointAt(glm::fract(ahead)) - path.PointAt(share);
        return path.PointAt(ahead) - path.PointAt(std::min(share, 1 - kShortestLookAhead));
    }

    Transform* transform;
    std::vector<Vec3> points;
    PathOptions options;
    Path path;
};

}  // namespace

Tween Move(Ref<Transform> target, Vec3 position, float seconds) {
    return Whole<WorldPosition>(&*target, position, seconds);
}

Tween MoveX(Ref<Transform> target, float x, float seconds) {
    return Along<WorldPosition>(kX, &*target, x, seconds);
}

Tween MoveY(Ref<Transform> target, float y, float seconds) {
    return Along<WorldPosition>(kY, &*target, y, seconds);
}

Tween MoveZ(Ref<Transform> target, float z, float seconds) {
    return Along<WorldPosition>(kZ, &*target, z, seconds);
}

Tween MoveLocal(Ref<Transform> target, Vec3 position, float seconds) {
    return Whole<LocalPosition>(&*target, position, seconds);
}

Tween MoveLocalX(Ref<Transform> target, float x, float seconds) {
    return Along<LocalPosition>(kX, &*target, x, seconds);
}

Tween MoveLocalY(Ref<Transform> target, float y, float seconds) {
    return Along<LocalPosition>(kY, &*target, y, seconds);
}

Tween MoveLocalZ(Ref<Transform> target, float z, float seconds) {
    return Along<LocalPosition>(kZ, &*target, z, seconds);
}

Tween Rotate(Ref<Transform> target, Vec3 degrees, float seconds, RotateMode mode) {
    return Turn<WorldAngles>(&*target, degrees, seconds, mode);
}

Tween RotateLocal(Ref<Transform> target, Vec3 degrees, float seconds, RotateMode mode) {
    return Turn<LocalAngles>(&*target, degrees, seconds, mode);
}

Tween Rotate(Ref<Transform> target, Quat rotation, float seconds) {
    return Shaped(&*target, seconds, [=]() -> Shape {
        return
            [=, start = target->Rotation()](float progress) { target->SetRotation(Blend(start, rotation, progress)); };
    });
}

Tween RotateLocal(Ref<Transform> target, Quat rotation, float seconds) {
    return Shaped(&*target, seconds, [=]() -> Shape {
        return [=, start = target->LocalRotation()](float progress) {
            target->SetLocalRotation(Blend(start, rotation, progress));
        };
    });
}

// The end rotation is worked out once, at the beginning: a transform that moves during the turn
// still ends up facing along the first direction.
Tween LookAt(Ref<Transform> target, Vec3 point, float seconds, bool yawOnly) {
    return Shaped(&*target, seconds, [=]() -> Shape {
        const Quat start = target->Rotation();
        const Vec3 offset = point - target->Position();
        const Vec3 direction = Normalized(yawOnly ? Flat(offset) : offset);
        // No direction is left when the point is at the transform, or straight above or below it
        // with `yawOnly`; the rotation then stays as it is.
        const Quat end = direction == Vec3(0) ? start : LookRotation(direction);
        return [=](float progress) { target->SetRotation(Blend(start, end, progress)); };
    });
}

Tween Scale(Ref<Transform> target, Vec3 scale, float seconds) {
    return Whole<LocalScale>(&*target, scale, seconds);
}

Tween Scale(Ref<Transform> target, float scale, float seconds) {
    return Scale(target, Vec3(scale), seconds);
}

Tween ScaleX(Ref<Transform> target, float x, float seconds) {
    return Along<LocalScale>(kX, &*target, x, seconds);
}

Tween ScaleY(Ref<Transform> target, float y, float seconds) {
    return Along<LocalScale>(kY, &*target, y, seconds);
}

Tween ScaleZ(Ref<Transform> target, float z, float seconds) {
    return Along<LocalScale>(kZ, &*target, z, seconds);
}

Tween Jump(Ref<Transform> target, Vec3 position, float power, int jumps, float seconds) {
    return Hop<WorldPosition>(&*target, position, power, jumps, seconds);
}

Tween JumpLocal(Ref<Transform> target, Vec3 position, float power, int jumps, float seconds) {
    return Hop<LocalPosition>(&*target, position, power, jumps, seconds);
}

Tween PunchPosition(Ref<Transform> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Oscillate<LocalPosition>(&*target, Oscillation::Punch(punch, seconds, vibrato, elasticity), seconds);
}

Tween PunchRotation(Ref<Transform> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Oscillate<LocalAngles>(&*target, Oscillation::Punch(punch, seconds, vibrato, elasticity), seconds);
}

Tween PunchScale(Ref<Transform> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Oscillate<LocalScale>(&*target, Oscillation::Punch(punch, seconds, vibrato, elasticity), seconds);
}

// The only shake that passes `snapping` on; for rotation and scale the option has no effect.
Tween ShakePosition(Ref<Transform> target, Vec3 strength, float seconds, ShakeOptions options) {
    return Oscillate<LocalPosition>(&*target, Oscillation::Shake(strength, seconds, options), seconds,
                                    options.snapping);
}

Tween ShakeRotation(Ref<Transform> target, Vec3 strength, float seconds, ShakeOptions options) {
    return Oscillate<LocalAngles>(&*target, Oscillation::Shake(strength, seconds, options), seconds);
}

Tween ShakeScale(Ref<Transform> target, Vec3 strength, float seconds, ShakeOptions options) {
    return Oscillate<LocalScale>(&*target, Oscillation::Shake(strength, seconds, options), seconds);
}

Tween FollowPath(Ref<Transform> target, std::vector<Vec3> points, float seconds, PathOptions options) {
    return detail::Launch(detail::MakeTween<PathTween>(&*target, std::move(points), seconds, options));
}

}  // namespace zarv::tween
