#include "engine/animation/idle_motion.h"

#include "engine/core/time.h"

namespace zarv {
namespace {

/// Periods of head start for each unit along each axis.
constexpr Vec3 kPhaseByPlace{0.37f, 0.13f, 0.61f};
constexpr float kFullTurn = 360;

}  // namespace

void IdleMotion::Describe(Fields& fields) {
    fields("bob", bob)("spin", spin)("sway", sway)("pulse", pulse)("period", period);
}

void IdleMotion::OnStart() {
    const Transform& transform = GetTransform();
    restPosition = transform.LocalPosition();
    restRotation = transform.LocalRotation();
    restScale = transform.LocalScale();
    phase = glm::dot(transform.Position(), kPhaseByPlace);
    if (Transform* parent = transform.Parent()) sightPose.SetPlace(*parent);
}

void IdleMotion::OnUpdate() {
    if (period > 0) phase = glm::fract(phase + Time::Delta() / period);
    // A prop that has never spun stays at no turn, which is what the sum would give.
    if (spin != Vec3(0) || spun != Vec3(0)) spun = glm::mod(spun + spin * Time::Delta(), kFullTurn);
    const Transform& transform = GetTransform();
    sightPose.Pose(sightPose.OnlyDraws(transform, [&] { return sightPose.OnlyDrawnBelow(transform); }));
}

void IdleMotion::OnDisable() {
    sightPose.PoseIfDue();
}

void IdleMotion::PoseProp() {
    Transform& transform = GetTransform();
    const float angle = 2 * kPi * phase;
    if (bob != 0 || pulse != 0) {
        const float rise = std::sin(angle);
        if (bob != 0) transform.SetLocalPosition(restPosition + kUp * (bob * rise));
        if (pulse != 0) transform.SetLocalScale(restScale * (1 + pulse * rise));
    }
    // Without sway the turn is the spin alone: zero times the cosine adds nothing to an angle that is never -0.
    if (sway != Vec3(0)) {
        transform.SetLocalRotation(restRotation * FromEuler(spun + sway * std::cos(angle)));
    } else if (spin != Vec3(0)) {
        transform.SetLocalRotation(restRotation * FromEuler(spun));
    }
}

}  // namespace zarv
