#pragma once

#include <cstdint>
#include <limits>

#include "engine/animation/tail_chain.h"
#include "engine/physics/collider.h"

namespace zarv {

/// Moves a chain of bones like a tentacle: it waves, trails behind its root and reaches for a target with its tip.
/// The first bone stays where its parent puts it; each further bone is a child of the one before.
class TailAnimator : public Component, DeferredPose {
public:
    void Describe(Fields& fields) override;
    void OnAssemble() override;
    void Validate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Moves every enabled tail. The frame loop calls this.
    static void StepAll();
    /// Poses the bones of every tail whose last step left them to whoever reads them next: drawing calls this
    /// before it gathers a frame.
    static void PoseAllDue();

    void SetWaving(bool on) { waving = on; }
    /// While reaching, the tip unrolls to the target and then stays on it.
    void SetReaching(bool on) { reaching = on; }
    bool IsReaching() const { return reaching; }
    void SetTarget(Ref<Transform> newTarget);
    Ref<Transform> Target() const { return target; }
    /// Coils the end of a reaching tail round its target, at that radius in world units.
    void SetWrapping(bool on) { wrapping = on; }
    void SetWrapRadius(float radius) { grip.wrapRadius = radius; }

    /// The joints stay outside these colliders.
    void AddObstacles(std::span<const Ref<Collider>> colliders);
    /// Forgets dead obstacles and starts again from the rest pose, as after a change of scale.
    void Reinitialize();

    /// A step leaves the bones as they were and only notes the pose; they take it here, when a world pose at or
    /// below the first bone is next read (the physics' at the tip, a drawn frame's), or before the next step, to the
    /// bit as if the step had posed them. A tail that carries something (`Carries`) is also posed when another such
    /// tail is read, since the physics reads them all in the same step. A pose that nothing reads before the next step
    /// is never written. The first bone's local position and scale are the tail's to keep: they are never posed.
    const std::vector<Ref<Transform>>& Bones() {
        PoseIfDue();
        return bones;
    }
    Transform& Tip() { return *Bones().back(); }

    TailMotion motion;

private:
    struct RestPose {
        Vec3 position;
        Quat rotation;
        /// Which way the bone lies from its parent: `position` as a unit vector, or zero.
        Vec3 heading;
        /// Whether it lies any way from its parent; one that sits on it never turns it.
        bool lies = false;
    };

    struct Posing;

    void RememberRestPose();
    TailRoot Root() const;
    void Step(float seconds);
    void StepReach(const TailRoot& root, float seconds);
    void AvoidObstacles(float scale);
    void PoseBones();
    void PoseIfDue();
    void WriteDeferredPose() override;
    /// Poses the bones of tails whose poses are due, a bone of each in turn, and forgets that they were due.
    static void PoseTogether(std::span<TailAnimator* const> tails);
    template <std::size_t kSideBySide>
    static void PoseSideBySide(std::span<TailAnimator* const> tails);
    /// Whether anything but bones and what draws them hangs below the first bone, such as a trigger at the tip, which
    /// the physics reads in every step; worked out afresh only when the shape below the first bone changes. False
    /// once a bone is gone.
    bool Carries();

    /// From the root to the tip. Content lists them, or gives `boneCount` and `length`: a straight chain along +z is
    /// then made below this object ("Bone0/Bone1/..."), and a child named "Tip" is hung from its end.
    std::vector<Ref<Transform>> bones;
    int boneCount = 0;
    float length = 1;
    float wavePhase = 0;
    /// Radians by which a waving tip rolls up; its sign also picks the side on which the tail bows and coils.
    float tipCurl = 0;
    /// How long the tip takes to get to its target.
    float reachSeconds = 0.28f;
    float thickness = 0.1f;
    bool waving = true;
    std::vector<Ref<Collider>> obstacles;

    TailChain chain;
    std::vector<RestPose> rest;
    Ref<Transform> target;
    TailGrip grip;
    /// What is left of the way from an earlier target to this one.
    Vec3 targetLag{0};
    float reachProgress = 0;
    bool reaching = false;
    bool wrapping = false;
    bool needsSnap = true;
    /// The root of the last step, while its pose waits to be read.
    TailRoot dueRoot;
    bool poseDue = false;
    bool carries = false;
    std::uint64_t carriesAsOf = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace zarv
