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
}

void IdleMotion::OnUpdate() {
    if (period > 0) phase = glm::fract(phase + Time::Delta() / period);
    spun = glm::mod(spun + spin * Time::Delta(), kFullTurn);

    Transform& transform = GetTransform();
    const float angle = 2 * kPi * phase;
    if (bob != 0) transform.SetLocalPosition(restPosition + kUp * (bob * std::sin(angle)));
    if (pulse != 0) transform.SetLocalScale(restScale * (1 + pulse * std::sin(angle)));
    if (spin != Vec3(0) || sway != Vec3(0)) {
        transform.SetLocalRotation(restRotation * FromEuler(spun + sway * std::cos(angle)));
    }
}

}  // namespace zarv
