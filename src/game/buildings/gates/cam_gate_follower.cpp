/*
 * Slides what the gate camera looks at toward a point four units above the gate last announced by
 * OnShowGate.
 */
#include "game/buildings/gates/cam_gate_follower.h"

#include "game/app/events/player_events.h"

namespace zarv {

namespace {

constexpr Vec3 kAboveGate{0, 4, 0};

}  // namespace

void CamGateFollower::Construct() {
    EventManager::Player::OnShowGate.Add(this, &CamGateFollower::OnShowGate);
}

void CamGateFollower::OnLateUpdate() {
    if (!target) return;
    // At the default speed of 3, a frame of 0.02 seconds covers 0.06 of the distance left; the
    // clamp keeps a long frame from overshooting.
    const float share = Clamp01(Time::Delta() * cameraLerpSpeed);
    GetTransform().SetPosition(Lerp(GetTransform().Position(), target->Position() + kAboveGate, share));
}

}  // namespace zarv
