#include "engine/animation/tail_animator.h"

#include <algorithm>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/static.h"
#include "engine/core/time.h"

namespace zarv {
namespace {

constexpr float kWrapSeconds = 0.3f;
constexpr float kRetargetRate = 14;
/// A root that moves this far in one frame has been teleported, and the tail goes with it.
constexpr float kTeleportDistance = 5;
constexpr float kSmallestScale = 1e-4f;

Static<std::vector<TailAnimator*>> enabledTails;

/// `FromToRotation` for a bone that lies some way from its parent at rest, along `heading`, turning it from `rest`
/// toward `toward`.
[[gnu::always_inline]] Quat TurnFromRest(Vec3 heading, Vec3 rest, Vec3 toward) {
    constexpr float kNearlyOpposed = -0.999999f;
    const Vec3 to = Normalized(toward);
    if (to == Vec3(0)) return kNoRotation;
    const float cosine = glm::dot(heading, to);
    if (cosine < kNearlyOpposed) return FromToRotation(rest, toward);
    return glm::normalize(Quat(1 + cosine, glm::cross(heading, to)));
}

}  // namespace

void TailAnimator::Describe(Fields& fields) {
    fields("bones", bones)("boneCount", boneCount)("length", length)("thickness", thickness)("obstacles", obstacles);
    fields("motion", motion)("waving", waving)("wavePhase", wavePhase)("tipCurl", tipCurl);
    fields("reachSeconds", reachSeconds);
}

void TailAnimator::OnAssemble() {
    Transform* tip = GetTransform().FindChild("Tip");
    Transform* parent = &GetTransform();
    for (int i = 0; i < boneCount; ++i) {
        parent = &Object::Create(fmt::format("Bone{}", i), parent).GetTransform();
        if (i > 0) parent->SetLocalPosition(kForward * (length / static_cast<float>(boneCount - 1)));
        bones.emplace_back(parent);
    }
    if (tip && boneCount > 0) tip->SetParent(parent, KeepPose::Local);
}

void TailAnimator::Validate() {
    if (bones.size() < 2) throw ArgumentError("a tail needs two bones");
    for (std::size_t i = 1; i < bones.size(); ++i) {
        if (bones[i - 1] != bones[i]->Parent()) throw ArgumentError("each bone of a tail is a child of the one before");
    }
}

void TailAnimator::OnEnable() {
    if (rest.empty()) RememberRestPose();
    needsSnap = true;
    enabledTails->push_back(this);
}

void TailAnimator::OnDisable() {
    // Its bones keep the pose of its last step, as whatever still draws them expects.
    PoseIfDue();
    std::erase(*enabledTails, this);
}

void TailAnimator::StepAll() {
    const float seconds = Time::Delta();
    for (TailAnimator* tail : *enabledTails) tail->Guard([&] { tail->Step(seconds); });
}

void TailAnimator::PoseAllDue() {
    for (TailAnimator* tail : *enabledTails) {
        if (tail->poseDue) tail->Guard([&] { tail->PoseIfDue(); });
    }
}

void TailAnimator::PoseIfDue() {
    if (!std::exchange(poseDue, false)) return;
    bones.front()->DeferPose(nullptr);
    PoseBones(dueRoot);
}

// The first bone asks for this on its way to working out its world pose, and has forgotten this writer already.
void TailAnimator::WriteDeferredPose() {
    if (std::exchange(poseDue, false)) PoseBones(dueRoot);
}

void TailAnimator::SetTarget(Ref<Transform> newTarget) {
    if (newTarget == target) return;
    target = newTarget;
    targetLag = target && reachProgress > 0 ? grip.target - target->Position() : Vec3(0);
}

void TailAnimator::AddObstacles(std::span<const Ref<Collider>> colliders) {
    obstacles.insert(obstacles.end(), colliders.begin(), colliders.end());
}

void TailAnimator::Reinitialize() {
    std::erase(obstacles, nullptr);
    needsSnap = true;
}

void TailAnimator::RememberRestPose() {
    Validate();
    for (const Ref<Transform>& bone : bones) {
        const Vec3 heading = Normalized(bone->LocalPosition());
        rest.push_back({bone->LocalPosition(), bone->LocalRotation(), heading, heading != Vec3(0)});
    }
    std::vector<Vec3> points{Vec3(0)};
    Quat rotation = kNoRotation;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        points.push_back(points.back() + rotation * rest[i].position);
        rotation *= rest[i].rotation;
    }
    chain.Build(points, wavePhase, tipCurl);
}

// Read through the parent, the first bone's place being its parent's point at its local position, worked out as its
// own world pose would be: reading the bone would write the pose still due, which the step is about to replace.
TailRoot TailAnimator::Root() const {
    const Transform& first = *bones.front();
    const Transform* parent = first.Parent();
    if (!parent) return {first.LocalPosition(), rest.front().rotation, std::abs(first.LocalScale().z)};
    return {parent->TransformPoint(first.LocalPosition()), parent->Rotation() * rest.front().rotation,
            std::abs(first.LocalScale().z * parent->WorldScale().z)};
}

void TailAnimator::Step(float seconds) {
    const TailRoot root = Root();
    if (root.scale < kSmallestScale) {
        needsSnap = true;
        return;
    }
    if (std::exchange(needsSnap, false) || glm::distance(root.position, chain.Points().front()) > kTeleportDistance) {
        // The pose still due is that of the joints before the snap.
        PoseIfDue();
        chain.SnapToRest(root);
        reachProgress = 0;
    }
    if (seconds <= 0) return;
    const bool isOut = reaching && target;
    if (!isOut && reachProgress > 0) {
        chain.Release();
        reachProgress = grip.wrap = 0;
    }
    if (isOut) reachProgress = MoveTowards(reachProgress, 1, seconds / reachSeconds);
    // A tail laid wholly along its reach shows nothing of its drift, and lets go from where the reach put it.
    if (isOut && chain.Covers(reachProgress)) {
        chain.Hold(root, motion, waving, seconds);
    } else {
        chain.Drift(root, motion, waving, seconds);
    }
    if (isOut) StepReach(root, seconds);
    AvoidObstacles(root.scale);
    dueRoot = root;
    if (!std::exchange(poseDue, true)) bones.front()->DeferPose(this);
}

void TailAnimator::StepReach(const TailRoot& root, float seconds) {
    targetLag *= std::exp(-kRetargetRate * seconds);
    grip.target = target->Position() + targetLag;
    grip.wrap = MoveTowards(grip.wrap, wrapping ? 1 : 0, seconds / kWrapSeconds);
    chain.Reach(root, motion, grip, reachProgress);
}

void TailAnimator::AvoidObstacles(float scale) {
    for (const Ref<Collider>& obstacle : obstacles) {
        if (!obstacle || !obstacle->IsActiveAndEnabled()) continue;
        const CollisionShape shape = obstacle->Shape();
        for (Vec3& point : chain.Points().subspan(1)) point = shape.PushOut(point, thickness * scale);
    }
}

/// Turns each bone by the least that points it at the next joint, so that the skin never twists.
void TailAnimator::PoseBones(const TailRoot& root) {
    const std::span<const Vec3> points = chain.Points();
    Vec3 localPosition = rest.front().position;
    Quat unbent = root.rotation;
    for (std::size_t i = 0; i + 1 < bones.size(); ++i) {
        const RestPose& next = rest[i + 1];
        const Vec3 toNext = glm::conjugate(unbent) * (points[i + 1] - points[i]) / root.scale;
        const Quat bend = next.lies ? TurnFromRest(next.heading, next.position, toNext) : kNoRotation;
        bones[i]->SetLocalPose(localPosition, rest[i].rotation * bend);
        localPosition = glm::conjugate(bend) * toNext;
        // The last bone's turn is its own, and nothing lies beyond it to be turned by it.
        if (i + 2 < bones.size()) unbent = unbent * bend * next.rotation;
    }
    bones.back()->SetLocalPosition(localPosition);
}

}  // namespace zarv
