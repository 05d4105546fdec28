/*
 * Animates the hero's shape and eyes from what the game already knows: the agent's speed and
 * heading, the stomach's load, the tentacles' prey and whether the player is alive. Most inputs
 * are first smoothed into fields such as effort, bank and fullness, and the pose is rebuilt from
 * these each frame, so no error builds up in the transforms. The order within a frame matters:
 * ShowOrHide may kick the squash that PoseBody advances, and PoseEyes needs the shape's new
 * rotation, the effort and the squash.
 */
#include "game/player/graphics/creature_motion.h"

#include "engine/core/time.h"
#include "game/app/events/tutorial_events.h"
#include "game/player/stomach/capacity_manager.h"

namespace zarv {

namespace {

// Rates are per second, angles in degrees, and changes of size are shares of the size at rest.
constexpr float kWobbleStiffness = 260;
// Too weak to stop the swing at once, so the value passes 0 and wobbles a few times before it
// rests.
constexpr float kWobbleDamping = 11;
constexpr float kWobbleStep = 1.f / 120;
// From rest this kick carries the value to about 0.28 after nine full steps, well inside the limit
// below.
constexpr float kSwallowKick = 7.5f;
constexpr float kDeepestSquash = 0.45f;

constexpr float kEffortRate = 7;
constexpr float kRestingStrokes = 0.45f;
constexpr float kSwimmingStrokes = 1.9f;
constexpr float kRestingPulse = 0.025f;
constexpr float kSwimmingPulse = 0.075f;
constexpr float kSwimmingStretch = 0.09f;
constexpr float kBobHeight = 0.1f;
/// Chin up, so that the face shows while it is turned away from the camera.
constexpr float kFacingAwayPitch = -30;
constexpr float kSteepestBank = 28;
constexpr float kFullBellySwell = 0.16f;
constexpr float kSwellRate = 5;

constexpr float kGazeRate = 12;
/// The pupils rest on the camera, so that they show whichever way it swims, and stray this far toward what they watch.
constexpr float kGazeReach = 0.42f;
// A fixed direction in the world, up and toward negative z; it does not follow the camera.
constexpr Vec3 kTowardCamera{0, 0.88f, -0.47f};
/// Where the pupils point in the model.
constexpr Vec3 kModelledGaze{0, 0.848f, 0.53f};
constexpr float kRestingGlance = 0.5f;
constexpr float kGlanceRate = 0.7f;
constexpr float kBlinkPeriod = 3.7f;
constexpr float kBlinkSeconds = 0.16f;
constexpr float kBlinkDepth = 0.85f;

constexpr float kVanishSeconds = 0.18f;

// Closes the same part of the gap in the same time at any frame rate. At a rate of 7, 0.1 s closes
// half of it, whether in one step or in two of 0.05 s.
template <class T>
void Approach(T& value, T goal, float rate, float seconds) {
    value += (goal - value) * (1 - std::exp(-rate * seconds));
}

/// From 0 with the eyes open to 1 with them shut.
float Blink() {
    // The lid follows half a sine wave: shut furthest at 0.08 s, open again at 0.16 s, then still
    // until 3.7 s have passed.
    const auto sinceBlink = static_cast<float>(std::fmod(Time::Now(), kBlinkPeriod));
    return sinceBlink < kBlinkSeconds ? std::sin(kPi * sinceBlink / kBlinkSeconds) : 0;
}

}  // namespace

void CreatureMotion::Wobble::Advance(float seconds) {
    // A long frame is cut into short steps, as one big step would make the spring swing too far. A
    // frame of 0.02 s becomes two steps of 1/120 s and a rest of 0.0033 s.
    for (float left = seconds; left > 0; left -= kWobbleStep) {
        const float step = std::min(left, kWobbleStep);
        // The speed is updated first and the value then uses the new speed; the other order would
        // feed energy into the swing.
        speed -= (kWobbleStiffness * value + kWobbleDamping * speed) * step;
        value = std::clamp(value + speed * step, -kDeepestSquash, kDeepestSquash);
    }
}

void CreatureMotion::Describe(Fields& fields) {
    fields("player", player)("tentacles", tentacles)("shape", shape)("eyes", eyes);
}

void CreatureMotion::OnCreate() {
    EventManager::Tutorial::OnEatFish.Add(this, &CreatureMotion::OnSwallowed);
}

void CreatureMotion::OnLateUpdate() {
    const float seconds = Time::Delta();
    ShowOrHide(seconds);
    PoseBody(seconds);
    PoseEyes(seconds);
}

void CreatureMotion::OnSwallowed() {
    // Set rather than added, so several fish in quick succession do not pile up into a huge kick.
    squash.speed = kSwallowKick;
}

void CreatureMotion::ShowOrHide(float seconds) {
    const float wanted = player->IsAlive() ? 1 : 0;
    // An exact comparison works because MoveTowards lands on the goal itself.
    if (presence == wanted) return;
    presence = MoveTowards(presence, wanted, seconds / kVanishSeconds);
    GetTransform().SetLocalScale(Vec3(presence));
    // Reached once per return, since the next frame leaves at the check above.
    if (presence == 1) squash.speed = kSwallowKick;
}

void CreatureMotion::PoseBody(float seconds) {
    const float speed = glm::length(player->Agent().Require<NavigationAgent>().Velocity());
    // The sine of the angle by which the agent's heading leads this transform. At 30 degrees to
    // the right it is 0.5, which gives a bank of -14; once the headings agree, the lean fades.
    const float turning = glm::dot(player->Agent().Forward(), GetTransform().Right());
    const float load = InverseLerp(0, static_cast<float>(CapacityManager::MaxCapacity()),
                                   static_cast<float>(CapacityManager::CurrentCapacity()));
    Approach(effort, InverseLerp(0, player->localData.agentMovementSpeed, speed), kEffortRate, seconds);
    Approach(bank, -turning * kSteepestBank, kEffortRate, seconds);
    Approach(fullness, load, kSwellRate, seconds);
    squash.Advance(seconds);
    // The phase is summed up frame by frame, so a change of effort alters the pace without a jump
    // in the stroke. The remainder keeps the number small and precise.
    strokePhase = std::fmod(strokePhase + 2 * kPi * Lerp(kRestingStrokes, kSwimmingStrokes, effort) * seconds, 2 * kPi);

    const float pulse = std::sin(strokePhase) * Lerp(kRestingPulse, kSwimmingPulse, effort);
    // At full effort this runs from 0.015 to 0.165, so swimming only ever lengthens the body.
    // Breathing fades out as the stretch fades in.
    const float stretch = effort * (kSwimmingStretch + pulse);
    const float breath = (1 - effort) * pulse;
    const Vec3 swimming(1 + breath - stretch / 2, 1 - breath, 1 + breath + stretch);
    // Flattens the height while widening the rest. The limit on the wobble keeps the height at
    // 0.55 or more.
    const Vec3 swallowing(1 + squash.value, 1 - squash.value, 1 + squash.value / 2);
    shape->SetLocalScale(swimming * swallowing * (1 + kFullBellySwell * fullness));
    const float facingAway = InverseLerp(-1, 1, GetTransform().Forward().z);
    // The bob uses the cosine and the pulse the sine, so the two peak a quarter of a stroke apart.
    shape->SetLocalPose(kUp * (kBobHeight * std::cos(strokePhase)),
                        FromEuler({kFacingAwayPitch * facingAway, 0, bank}));
}

void CreatureMotion::PoseEyes(float seconds) {
    Approach(gaze, GazeDirection(), kGazeRate, seconds);
    // The direction is known in the world but the eyes are turned locally, so the shape's rotation
    // is taken out first.
    const Vec3 look = glm::conjugate(shape->Rotation()) * Normalized(kTowardCamera + gaze * kGazeReach);
    // The stronger of blink and squash wins. A squash of 0.28 leaves the eyes about 0.47 open, and
    // a full blink 0.15.
    const float openness = 1 - kBlinkDepth * std::max(Blink(), Clamp01(squash.value / kDeepestSquash));
    for (const Ref<Transform>& eye : eyes) {
        eye->SetLocalRotation(Quat(kModelledGaze, look));
        eye->SetLocalScale({1, openness, 1});
    }
}

Vec3 CreatureMotion::GazeDirection() const {
    // The first tentacle in the list that is busy with a prey decides, even if another prey is
    // nearer.
    for (const Ref<TentacleController>& tentacle : tentacles->Tentacles()) {
        const Ref<Transform> prey = tentacle->tentacleLocalData.TargetPoint();
        if (prey && tentacle->State() != TentacleState::Idle) {
            return Normalized(Flat(prey->Position() - GetTransform().Position()));
        }
    }
    // At rest the gaze sways from side to side about every 9 s, and gives way to the agent's
    // heading as the effort grows.
    const Vec3 glance = kRight * (kRestingGlance * static_cast<float>(std::sin(Time::Now() * kGlanceRate)));
    return Lerp(glance, player->Agent().Forward(), effort);
}

}  // namespace zarv
