#include "engine/animation/tail_chain.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace zarv {
namespace {

constexpr float kTurn = 2 * kPi;

// Rates are per second.
constexpr float kRodStiffness = 90;
constexpr float kRibbonStiffness = 14;
constexpr float kTipStiffnessShare = 0.55f;
constexpr float kStretchRecovery = 7;
constexpr float kWaveFade = 6;
constexpr float kSlowestDamping = 12;
constexpr float kFastestDamping = 120;

constexpr float kWavesAlongTail = 1.1f;
constexpr float kWaveGain = 8;
constexpr float kCurlBreathing = 0.45f;
constexpr float kCurlBreathingRate = 0.5f;

/// How far the tip lags behind the root while the tail unrolls, as a share of the reach.
constexpr float kUnrollLag = 0.8f;
constexpr float kCoilShare = 0.42f;
constexpr float kCoilTurns = 1.05f;
constexpr float kCoilTightening = 0.15f;
constexpr float kCoilRise = 0.55f;
constexpr float kHandleShare = 0.3f;
constexpr float kSlackBow = 0.3f;
constexpr float kArch = 0.16f;
constexpr float kRipple = 0.045f;

/// How far a joint `along` the tail has unrolled onto the reach curve, from 0 to 1.
float Unrolled(float along, float progress) {
    return glm::smoothstep(0.f, 1.f, progress * (1 + kUnrollLag) - along * kUnrollLag);
}

float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

Vec3 DirectionOr(Vec3 vector, Vec3 fallback) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : fallback;
}

/// `glm::angleAxis`, taking the half angle's sine and cosine in one call, which gives each of them to the bit as
/// its own call would.
Quat TurnAbout(float radians, Vec3 axis) {
    float sine = 0;
    float cosine = 1;
    sincosf(radians * 0.5f, &sine, &cosine);
    return Quat(cosine, axis * sine);
}

/// The shortest turn between two unit vectors; none when they are opposed.
Quat TurnBetween(Vec3 from, Vec3 to) {
    return glm::normalize(Quat(1 + glm::dot(from, to), glm::cross(from, to)));
}

/// The line that a reaching tail takes: a bow from the root to the target, ending in a coil round it.
class ReachCurve {
public:
    ReachCurve(Vec3 start, Vec3 heading, float length, float longest, const TailGrip& grip, float hand, float phase)
        : start(start), phase(phase), coilFrom(1 - kCoilShare * grip.wrap) {
        const float distance = std::min(glm::distance(start, grip.target), longest);
        toward = DirectionOr(grip.target - start, heading);
        side = DirectionOr(glm::cross(kUp, toward), kRight) * hand;
        centre = start + toward * distance;
        coilRadius = grip.wrapRadius * grip.wrap;
        coilAngle = kTurn * kCoilTurns * grip.wrap;
        ripple = kRipple * distance;

        const float slack = std::max(0.f, length * coilFrom - distance);
        const Vec3 arch = kUp * (kArch * (distance + slack));
        end = centre + side * coilRadius;
        firstHandle = start + heading * (kHandleShare * (distance + slack)) + arch;
        secondHandle = end - toward * (kHandleShare * distance) + side * (kSlackBow * slack) + arch;
    }

    Vec3 At(float along) const {
        return along <= coilFrom ? OnBow(along / coilFrom) : OnCoil((along - coilFrom) / (1 - coilFrom));
    }

private:
    Vec3 OnBow(float share) const {
        const float rest = 1 - share;
        const Vec3 bow = rest * rest * (rest * start + 3 * share * firstHandle) +
                         share * share * (3 * rest * secondHandle + share * end);
        return bow + side * (ripple * 4 * share * rest * std::sin(share * kTurn - 2 * phase));
    }

    Vec3 OnCoil(float share) const {
        float sine = 0;
        float cosine = 1;
        sincosf(coilAngle * share, &sine, &cosine);
        const Vec3 around = side * cosine + toward * sine;
        return centre + coilRadius * (around * (1 - kCoilTightening * share) + kUp * (kCoilRise * share));
    }

    Vec3 start, firstHandle, secondHandle, end;
    Vec3 centre, toward, side;
    float phase;
    float coilFrom;
    float coilRadius = 0;
    float coilAngle = 0;
    float ripple = 0;
};

}  // namespace

void TailChain::Build(std::span<const Vec3> restPoints, float wavePhase, float tipCurl) {
    joints.assign(restPoints.size(), {});
    points.resize(restPoints.size());
    phase = wavePhase;
    curl = tipCurl;
    length = 0;
    for (size_t i = 1; i < joints.size(); ++i) {
        joints[i].restDirection = DirectionOr(restPoints[i] - restPoints[i - 1], kForward);
        joints[i].restLength = glm::distance(restPoints[i], restPoints[i - 1]);
        length += joints[i].restLength;
        joints[i].along = length;
    }
    if (length == 0) return;
    for (Joint& joint : joints) {
        joint.along /= length;
        joint.waveLag = joint.along * kWavesAlongTail * kTurn;
        joint.following = std::sqrt(joint.along);
        joint.stiffnessShare = std::lerp(1.f, kTipStiffnessShare, joint.along);
    }
}

void TailChain::SnapToRest(const TailRoot& root) {
    Vec3 position = root.position;
    for (size_t i = 0; i < joints.size(); ++i) {
        Joint& joint = joints[i];
        position += root.rotation * joint.restDirection * (joint.restLength * root.scale);
        points[i] = joint.position = position;
        joint.velocity = Vec3(0);
        joint.stretch = 1;
    }
}

TailChain::Bending TailChain::BendingNow(const TailMotion& motion) const {
    const float breathing = 1 + kCurlBreathing * std::sin(phase * kCurlBreathingRate);
    return {.wave = kWaveGain * motion.wavingRange, .roll = 4 * curl * breathing};
}

float TailChain::BendAt(const Joint& joint, const Bending& bending) const {
    // The wave grows toward the tip, so that the thick end keeps its direction.
    const float wave = bending.wave * joint.along * std::sin(phase - joint.waveLag);
    // The cube gathers the curl at the tip, and breathes; its integral is a quarter.
    const float roll = bending.roll * joint.along * joint.along * joint.along;
    return waveStrength * (wave + roll) * joint.restLength / length;
}

const TailChain::StepShares& TailChain::SharesOf(const TailMotion& motion, float seconds) {
    if (seconds != shares.seconds || motion.curling != shares.curling || motion.springiness != shares.springiness) {
        shares = {.seconds = seconds,
                  .curling = motion.curling,
                  .springiness = motion.springiness,
                  .waveFade = Approach(kWaveFade, seconds),
                  .straightening = Approach(std::lerp(kRodStiffness, kRibbonStiffness, motion.curling), seconds),
                  .keptSpeed = 1 - Approach(std::lerp(kFastestDamping, kSlowestDamping, motion.springiness), seconds),
                  .recovery = Approach(kStretchRecovery, seconds)};
    }
    return shares;
}

bool TailChain::StepWave(const TailRoot& root, const TailMotion& motion, bool waving, float seconds) {
    if (seconds <= 0 || length == 0) return false;
    phase = std::fmod(phase + motion.wavingSpeed * seconds, kTurn / kCurlBreathingRate);
    waveStrength += ((waving ? 1.f : 0.f) - waveStrength) * SharesOf(motion, seconds).waveFade;
    lastScale = root.scale;
    points[0] = joints[0].position = root.position;
    return true;
}

void TailChain::Hold(const TailRoot& root, const TailMotion& motion, bool waving, float seconds) {
    StepWave(root, motion, waving, seconds);
}

bool TailChain::Covers(float progress) const {
    return std::ranges::all_of(joints | std::views::drop(1),
                               [&](const Joint& joint) { return Unrolled(joint.along, progress) == 1; });
}

void TailChain::Drift(const TailRoot& root, const TailMotion& motion, bool waving, float seconds) {
    if (!StepWave(root, motion, waving, seconds)) return;

    const Vec3 waveAxis = DirectionOr(motion.wavingAxis, kUp);
    // The wave's step has brought the shares up to this one.
    const float straightening = shares.straightening;
    const float keptSpeed = shares.keptSpeed;
    const float recovery = shares.recovery;

    const Bending bending = BendingNow(motion);
    Quat posed = root.rotation;
    Quat trailing = root.rotation;
    for (size_t i = 1; i < joints.size(); ++i) {
        Joint& joint = joints[i];
        const Vec3 anchor = joints[i - 1].position;
        const Quat bend = TurnAbout(BendAt(joint, bending), waveAxis);
        posed = posed * bend;
        trailing = trailing * bend;

        const Vec3 inLine = trailing * joint.restDirection;
        // The pose holds the root end of the tail; further out the joint before matters more.
        const float following = motion.slithery * joint.following;
        const Vec3 wanted = DirectionOr(glm::mix(posed * joint.restDirection, inLine, following), inLine);
        const Vec3 dragged = DirectionOr(joint.position + joint.velocity * (keptSpeed * seconds) - anchor, wanted);
        const float pull = straightening * joint.stiffnessShare;
        const Vec3 direction = DirectionOr(glm::mix(dragged, wanted, pull), wanted);
        // The tip's own turn leaves no joint behind it to line up.
        if (i + 1 < joints.size()) trailing = TurnBetween(inLine, direction) * trailing;

        joint.stretch += (1 - joint.stretch) * recovery;
        const Vec3 position = anchor + direction * (joint.restLength * root.scale * joint.stretch);
        joint.velocity = (position - joint.position) / seconds;
        points[i] = joint.position = position;
    }
}

void TailChain::Reach(const TailRoot& root, const TailMotion& motion, const TailGrip& grip, float progress) {
    const float reach = length * root.scale;
    // It leaves the root level, whichever way that is tilted, and so passes under a body and not through it.
    const Vec3 heading = Normalized(Flat(root.rotation * joints[1].restDirection));
    const ReachCurve curve(root.position, heading, reach, reach * (1 + motion.maxStretching), grip,
                           std::copysign(1.f, curl), phase);
    for (size_t i = 1; i < joints.size(); ++i) {
        const Joint& joint = joints[i];
        points[i] = glm::mix(joint.position, curve.At(joint.along), Unrolled(joint.along, progress));
    }
}

void TailChain::Release() {
    for (size_t i = 1; i < joints.size(); ++i) {
        Joint& joint = joints[i];
        const float restLength = joint.restLength * lastScale;
        joint.position = points[i];
        joint.velocity = Vec3(0);
        joint.stretch = restLength > 0 ? glm::distance(points[i], points[i - 1]) / restLength : 1;
    }
}

}  // namespace zarv
