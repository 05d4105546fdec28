#pragma once

#include <span>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace zarv {

/// How a tail moves. The four shares run from 0 to 1.
struct TailMotion {
    /// At 0 each joint returns to its own place in the rest pose; at 1 it lines up behind the joint before it, so
    /// that bends travel to the tip.
    float slithery = 0.8f;
    /// How long a bend lingers: 0 is a rod, 1 a ribbon.
    float curling = 0.5f;
    /// How much of its speed a joint keeps, which makes it overshoot.
    float springiness = 0.2f;
    /// How much longer than at rest the tail may grow to reach its target, as a share of its length.
    float maxStretching = 0.3f;
    /// Radians of the wave's phase per second.
    float wavingSpeed = 3;
    /// Radians by which the wave bends the whole tail.
    float wavingRange = 0.8f;
    /// The wave bends about this axis of the tail's root.
    Vec3 wavingAxis = kUp;

    void Describe(Fields& fields) {
        fields("slithery", slithery)("curling", curling)("springiness", springiness)("maxStretching", maxStretching);
        fields("wavingSpeed", wavingSpeed)("wavingRange", wavingRange)("wavingAxis", wavingAxis);
    }
};

struct TailRoot {
    Vec3 position;
    Quat rotation;
    float scale = 1;
};

/// What a tail reaches for, and how it holds it.
struct TailGrip {
    Vec3 target;
    /// From 0, where the tip touches the target, to 1, where the tail's end is coiled round it.
    float wrap = 0;
    float wrapRadius = 0.4f;
};

/// The joints of a tail as points in world space: dragged through the water behind their root, or reaching out.
class TailChain {
public:
    /// `restPoints` are in the root's space, from the root's joint (at the origin) to the tip; at least two.
    /// `wavePhase` sets tails apart from their neighbours, and `tipCurl` rolls up a waving tip, in radians.
    void Build(std::span<const Vec3> restPoints, float wavePhase, float tipCurl);
    void SnapToRest(const TailRoot& root);

    void Drift(const TailRoot& root, const TailMotion& motion, bool waving, float seconds);
    /// Whether a reach this far along puts every joint on its curve, so that nothing of the drift shows.
    bool Covers(float progress) const;
    /// In place of `Drift` while a reach covers the tail: the wave moves on, and the joints wait where they were
    /// until `Release` puts them where the reach left them.
    void Hold(const TailRoot& root, const TailMotion& motion, bool waving, float seconds);
    /// After `Drift` or `Hold`: unrolls toward the target, from the root outward, as `progress` goes from 0 to 1.
    void Reach(const TailRoot& root, const TailMotion& motion, const TailGrip& grip, float progress);
    /// Drifts on from wherever the reach left the joints.
    void Release();

    std::span<Vec3> Points() { return points; }
    std::span<const Vec3> Points() const { return points; }

private:
    struct Joint {
        /// From the joint before, in the root's space.
        Vec3 restDirection;
        float restLength = 0;
        /// Share of the tail's length that lies before this joint.
        float along = 0;
        // What follows from `along` alone, worked out once.
        /// How far the wave's phase lags here.
        float waveLag = 0;
        /// The square root of `along`: how much more the joint before matters than the pose.
        float following = 0;
        /// How much of the tail's stiffness holds here.
        float stiffnessShare = 1;
        Vec3 position;
        Vec3 velocity;
        float stretch = 1;
    };
    /// What bends every joint alike in one step: the wave's and the curl's strengths.
    struct Bending {
        float wave;
        float roll;
    };
    /// How much of each approach a step covers. Frames mostly last alike, so these are kept for the next step of
    /// the same length and motion.
    struct StepShares {
        float seconds = 0;
        float curling = 0;
        float springiness = 0;
        float waveFade = 0;
        float straightening = 0;
        float keptSpeed = 0;
        float recovery = 0;
    };

    /// Moves what the whole tail shares on by a step; false when there is no step to take.
    bool StepWave(const TailRoot& root, const TailMotion& motion, bool waving, float seconds);
    const StepShares& SharesOf(const TailMotion& motion, float seconds);
    Bending BendingNow(const TailMotion& motion) const;
    float BendAt(const Joint& joint, const Bending& bending) const;

    std::vector<Joint> joints;
    std::vector<Vec3> points;
    float length = 0;
    float phase = 0;
    float curl = 0;
    float waveStrength = 1;
    float lastScale = 1;
    StepShares shares;
};

}  // namespace zarv
