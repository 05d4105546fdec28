#include "engine/animation/tail_animator.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace zarv {
namespace {

constexpr float kWrapSeconds = 0.3f;
constexpr float kRetargetRate = 14;
/// A root that moves this far in one frame has been teleported, and the tail goes with it.
constexpr float kTeleportDistance = 5;
constexpr float kSmallestScale = 1e-4f;

Static<std::vector<TailAnimator*>> enabledTails;
/// The tails that a read of one that carries something poses at once, kept for the next read.
Static<std::vector<TailAnimator*>> carriedTogether;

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

/// Whether anything at or below the transform but models and sprites (and the tail itself) may read it at any time.
bool CarriesBelow(const Transform& transform, const Component& tail) {
    for (const ComponentSlot& slot : transform.GetObject().Components()) {
        const Component* component = slot.component.get();
        if (component == &transform || component == &tail) continue;
        if (!dynamic_cast<const MeshRenderer*>(component) && !dynamic_cast<const SpriteRenderer*>(component))
            return true;
    }
    return std::ranges::any_of(transform.Children(),
                               [&](const Transform* child) { return CarriesBelow(*child, tail); });
}

}  // namespace

/// A tail's bones posed from the root out, a bone at a time. Each bone's turn waits on the one before it, a chain of
/// divisions and square roots that leaves most of the processor idle; tails posed side by side, each step of a bone
/// taken for all of them before the next, fill it with each other's work. Every bone takes the same operations in the
/// same order as when a tail is posed alone.
struct TailAnimator::Posing {
    Posing() = default;
    explicit Posing(TailAnimator& tail)
        : points(tail.chain.Points().data()),
          rest(tail.rest.data()),
          bones(tail.bones.data()),
          count(tail.bones.size()),
          scale(tail.dueRoot.scale),
          localPosition(tail.rest.front().position),
          unbent(tail.dueRoot.rotation) {}

    /// The way to the next joint, in the bone's space before its turn.
    [[gnu::always_inline]] Vec3 ToNext() const {
        return glm::conjugate(unbent) * (points[at + 1] - points[at]) / scale;
    }

    [[gnu::always_inline]] Quat Bend(Vec3 toNext) const {
        const RestPose& next = rest[at + 1];
        return next.lies ? TurnFromRest(next.heading, next.position, toNext) : kNoRotation;
    }

    /// Poses the bone, and with the last of them the tip's place; false once the tail is posed.
    [[gnu::always_inline]] bool Pose(Vec3 toNext, Quat bend) {
        bones[at]->SetLocalPose(localPosition, rest[at].rotation * bend);
        localPosition = glm::conjugate(bend) * toNext;
        if (++at + 1 < count) {
            // The last bone's turn is its own, and nothing lies beyond it to be turned by it.
            unbent = unbent * bend * rest[at].rotation;
            return true;
        }
        bones[count - 1]->SetLocalPosition(localPosition);
        return false;
    }

    [[gnu::always_inline]] bool PoseNext() {
        const Vec3 toNext = ToNext();
        return Pose(toNext, Bend(toNext));
    }

    const Vec3* points = nullptr;
    const RestPose* rest = nullptr;
    const Ref<Transform>* bones = nullptr;
    std::size_t count = 0;
    float scale = 1;
    Vec3 localPosition{0};
    Quat unbent = kNoRotation;
    std::size_t at = 0;
};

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
    std::vector<TailAnimator*>& due = *carriedTogether;
    due.clear();
    for (TailAnimator* tail : *enabledTails) {
        if (!tail->poseDue) continue;
        // One that has lost a bone says so on its own.
        if (!std::ranges::all_of(tail->bones, [](const Ref<Transform>& bone) { return bool(bone); })) {
            tail->Guard([&] { tail->PoseIfDue(); });
            continue;
        }
        tail->bones.front()->DeferPose(nullptr);
        due.push_back(tail);
    }
    PoseTogether(due);
}

template <std::size_t kSideBySide>
void TailAnimator::PoseSideBySide(std::span<TailAnimator* const> tails) {
    std::array<Posing, kSideBySide> posing;
    for (std::size_t k = 0; k < kSideBySide; ++k) {
        posing[k] = Posing(*tails[k]);
        tails[k]->poseDue = false;
    }
    bool allLeft = true;
    while (allLeft) {
        std::array<Vec3, kSideBySide> way;
        std::array<Quat, kSideBySide> bend;
        for (std::size_t k = 0; k < kSideBySide; ++k) way[k] = posing[k].ToNext();
        for (std::size_t k = 0; k < kSideBySide; ++k) bend[k] = posing[k].Bend(way[k]);
        for (std::size_t k = 0; k < kSideBySide; ++k) allLeft &= posing[k].Pose(way[k], bend[k]);
    }
    // Longer tails finish alone.
    for (Posing& each : posing) {
        if (each.at + 1 < each.count) {
            while (each.PoseNext()) {
            }
        }
    }
}

// Three side by side were the quickest in a profile of the Deep Sea's six hunting tentacles (a third of the time that
// one at a time took, where two took half and four more than three); four are two pairs.
void TailAnimator::PoseTogether(std::span<TailAnimator* const> tails) {
    constexpr std::size_t kPair = 2;
    constexpr std::size_t kThree = 3;
    while (tails.size() >= kPair) {
        if (tails.size() == 2 * kPair || tails.size() == kPair) {
            PoseSideBySide<kPair>(tails.first(kPair));
            tails = tails.subspan(kPair);
        } else {
            PoseSideBySide<kThree>(tails.first(kThree));
            tails = tails.subspan(kThree);
        }
    }
    if (!tails.empty()) tails.front()->PoseBones();
}

void TailAnimator::PoseIfDue() {
    if (!std::exchange(poseDue, false)) return;
    bones.front()->DeferPose(nullptr);
    PoseBones();
}

// The first bone asks for this on its way to working out its world pose, and has forgotten this writer already. What
// reads a tail that carries something is the physics' step, which reads every other tail that carries something too:
// those are posed with it, and are no longer due when the step comes to them.
void TailAnimator::WriteDeferredPose() {
    if (!poseDue) return;
    if (!Carries()) {
        PoseBones();
        return;
    }
    std::vector<TailAnimator*>& together = *carriedTogether;
    together.assign(1, this);
    for (TailAnimator* tail : *enabledTails) {
        if (tail == this || !tail->poseDue || !tail->Carries()) continue;
        tail->bones.front()->DeferPose(nullptr);
        together.push_back(tail);
    }
    PoseTogether(together);
}

// A bone that goes changes the shape below the first, and a tail that has lost one is left to say so on its own.
bool TailAnimator::Carries() {
    const Transform* first = bones.front().Get();
    if (!first) return false;
    if (const std::uint64_t shape = first->ShapeRevision(); shape != carriesAsOf) {
        carriesAsOf = shape;
        carries = std::ranges::all_of(bones, [](const Ref<Transform>& bone) { return bool(bone); }) &&
                  CarriesBelow(*first, *this);
    }
    return carries;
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
void TailAnimator::PoseBones() {
    poseDue = false;
    Posing posing(*this);
    while (posing.PoseNext()) {
    }
}

}  // namespace zarv
