#include "engine/navigation/navigation_agent.h"

#include <cmath>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/arc_tangent.h"
#include "engine/navigation/lengths.h"
#include "engine/navigation/navigation_world.h"

namespace zarv {
namespace {

/// An outside move up to this long slides along the edges of the ground; a longer one is a jump.
constexpr float kLongestSlide = 2;
constexpr float kArrivalDistance = 0.02f;
constexpr float kSlowestTurningSpeed = 0.05f;
/// As a share of the agent's own speed. It fades over the last of the way, so that even a crowded goal is reached.
constexpr float kMostGivingWay = 1.5f;
constexpr float kInsistingDistance = 2.5f;
constexpr float kGivingWayGain = 5;

const NavigationMesh& Mesh() {
    return NavigationWorld::Current().Mesh();
}

/// Whether it is upright and points that way, to within rounding, from its rotation and where that points.
bool Faces(Quat rotation, Vec3 forward, Vec3 direction) {
    constexpr float kRounding = 1e-3f;
    return std::abs(rotation.x) + std::abs(rotation.z) < kRounding &&
           ShorterThan(glm::normalize(direction) - forward, kRounding);
}

/// `MoveTowards(from, to, maxStep)`, telling from squares whether `to` is within reach: then it is `to`, and no root is
/// taken.
Vec3 MoveWithin(Vec3 from, Vec3 to, float maxStep) {
    return maxStep >= 0 && ShorterThan(to - from, maxStep) ? to : MoveTowards(from, to, maxStep);
}

/// `std::remainder(angle, 2 * kPi)`: an angle from -pi to pi is its own remainder, and most turns are such.
float WrapAngle(float angle) {
    return std::abs(angle) <= kPi ? angle : std::remainder(angle, 2 * kPi);
}

}  // namespace

NavigationAgent::CrowdPushes NavigationAgent::Pushes(const CrowdPairs& pairs) {
    CrowdPushes pushes;
#if defined(__SSE2__)
    // The operations of `Push`, lane by lane, in its order: the sum of squares is the length's, with the height's
    // square of nothing left out, which adds nothing; and the sideways turn is the cross product with up, written out.
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1);
    const __m128 apartX = _mm_sub_ps(_mm_loadu_ps(pairs.centreX.data()), _mm_loadu_ps(pairs.otherX.data()));
    const __m128 apartZ = _mm_sub_ps(_mm_loadu_ps(pairs.centreY.data()), _mm_loadu_ps(pairs.otherY.data()));
    const __m128 distance = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(apartX, apartX), _mm_mul_ps(apartZ, apartZ)));
    const __m128 overlap = _mm_sub_ps(one, _mm_div_ps(distance, _mm_loadu_ps(pairs.reach.data())));
    pushes.pushed = static_cast<unsigned>(_mm_movemask_ps(_mm_cmpnle_ps(overlap, zero)));
    // Where the discs share a centre, they part to the right.
    const __m128 together = _mm_cmpeq_ps(distance, zero);
    const auto choose = [together](__m128 right, __m128 apart) {
        return _mm_or_ps(_mm_and_ps(together, right), _mm_andnot_ps(together, apart));
    };
    const __m128 awayX = choose(one, _mm_div_ps(apartX, distance));
    const __m128 awayY = choose(zero, _mm_div_ps(zero, distance));
    const __m128 awayZ = choose(zero, _mm_div_ps(apartZ, distance));
    const __m128 sideX = _mm_sub_ps(_mm_mul_ps(one, awayZ), _mm_mul_ps(awayY, zero));
    const __m128 sideY = _mm_sub_ps(_mm_mul_ps(zero, awayX), _mm_mul_ps(awayZ, zero));
    const __m128 sideZ = _mm_sub_ps(_mm_mul_ps(zero, awayY), _mm_mul_ps(awayX, one));
    const __m128 sidestep = _mm_set1_ps(kSidestep);
    _mm_storeu_ps(pushes.x.data(), _mm_mul_ps(_mm_add_ps(awayX, _mm_mul_ps(sideX, sidestep)), overlap));
    _mm_storeu_ps(pushes.y.data(), _mm_mul_ps(_mm_add_ps(awayY, _mm_mul_ps(sideY, sidestep)), overlap));
    _mm_storeu_ps(pushes.z.data(), _mm_mul_ps(_mm_add_ps(awayZ, _mm_mul_ps(sideZ, sidestep)), overlap));
#else
    pushes.pushed = 0;
    for (std::size_t lane = 0; lane < CrowdPairs::kLanes; ++lane) {
        const std::optional<Vec3> push = Push({pairs.centreX[lane], pairs.centreY[lane]},
                                              {pairs.otherX[lane], pairs.otherY[lane]}, pairs.reach[lane]);
        if (!push) continue;
        pushes.pushed |= 1u << lane;
        pushes.x[lane] = push->x;
        pushes.y[lane] = push->y;
        pushes.z[lane] = push->z;
    }
#endif
    return pushes;
}

Quat NavigationAgent::TurnAboutUp(float radians) {
    float sine = 0;
    float cosine = 1;
    sincosf(radians * 0.5f, &sine, &cosine);
    return Quat(cosine, kUp * sine);
}

NavigationAgent::NavigationAgent() {}

NavigationAgent::~NavigationAgent() {
    if (hasFollower) follower.~RouteFollower();
}

void NavigationAgent::Describe(Fields& fields) {
    fields("speed", speed)("acceleration", acceleration)("angularSpeed", angularSpeed);
    fields("stoppingDistance", stoppingDistance)("baseOffset", baseOffset)("updateRotation", updateRotation);
    fields("personalSpace", personalSpace);
}

void NavigationAgent::OnEnable() {
    NavigationWorld::Current().Add(*this);
    if (!hasFollower) {
        new (&follower) RouteFollower(Mesh());
        hasFollower = true;
    }
    Land(GetTransform().Position());
    if (onMesh) PlaceObject();
}

void NavigationAgent::OnDisable() {
    NavigationWorld::Current().Remove(*this);
    ResetPath();
    velocity = Vec3(0);
    onMesh = stopped = velocityWasSet = false;
}

bool NavigationAgent::IsOnMesh() {
    return IsActiveAndEnabled() && hasFollower && CatchUp();
}

Vec3 NavigationAgent::Position() {
    return IsOnMesh() ? follower.Where().position + kUp * baseOffset : GetTransform().Position();
}

bool NavigationAgent::Warp(Vec3 position) {
    ResetPath();
    velocity = Vec3(0);
    GetTransform().SetPosition(position);
    if (!IsActiveAndEnabled() || !hasFollower) return false;
    Land(position);
    if (onMesh) PlaceObject();
    return onMesh;
}

bool NavigationAgent::SetDestination(Vec3 point) {
    if (!IsOnMesh()) return false;
    const std::optional<MeshPoint> end = Mesh().Locate(point);
    if (!end) return false;
    destination = end->position;
    follower.Follow(Mesh().FindRoute(follower.Where(), *end));
    return true;
}

bool NavigationAgent::SetPath(const NavigationPath& path) {
    return !path.corners.empty() && SetDestination(path.corners.back());
}

void NavigationAgent::ResetPath() {
    destination.reset();
    if (hasFollower) follower.ForgetRoute();
}

Vec3 NavigationAgent::Destination() {
    return destination ? *destination : Position();
}

bool NavigationAgent::HasPath() {
    return IsOnMesh() && follower.HasRoute();
}

float NavigationAgent::RemainingDistance() {
    return IsOnMesh() ? follower.RemainingDistance() : 0;
}

void NavigationAgent::SetVelocity(Vec3 newVelocity) {
    if (!IsActiveAndEnabled()) return;
    velocity = Flat(newVelocity);
    velocityWasSet = true;
}

Vec3 NavigationAgent::ObjectPosition() {
    // At the root the world pose is the local one.
    const Transform& transform = GetTransform();
    return transform.Parent() ? transform.Position() : transform.LocalPosition();
}

void NavigationAgent::Publish() {
    NavigationWorld::Current().Stand(*this, {{knownPosition.x, knownPosition.z}, onMesh ? personalSpace : 0});
}

bool NavigationAgent::CatchUp() {
    const Vec3 position = ObjectPosition();
    if (meshRevision != Mesh().Revision()) {
        const bool wasOnMesh = onMesh;
        const bool wasLeftAlone = position == knownPosition;
        Land(position);
        // A closing gate pushes the agent aside.
        if (onMesh && wasLeftAlone && (!wasOnMesh || Flat(follower.Where().position) != Flat(position))) PlaceObject();
    } else if (position != knownPosition) {
        if (onMesh && FlatDistance(follower.Where().position, position) <= kLongestSlide) {
            follower.SlideTo(position);
            knownPosition = position;
            Publish();
        } else {
            Land(position);
        }
    }
    return onMesh;
}

void NavigationAgent::Land(Vec3 position) {
    const NavigationMesh& mesh = Mesh();
    const bool wasUnderWay = follower.HasRoute();
    const std::optional<MeshPoint> ground = mesh.Locate(position - kUp * baseOffset);
    meshRevision = mesh.Revision();
    knownPosition = position;
    onMesh = ground.has_value();
    follower.Place(ground.value_or(MeshPoint{position}));
    Publish();
    if (onMesh && wasUnderWay) SetDestination(*destination);
}

void NavigationAgent::PlaceObject() {
    Transform& transform = GetTransform();
    const Vec3 position = follower.Where().position + kUp * baseOffset;
    transform.SetPosition(position);
    // At the root the world pose is the local one, which is what was set.
    knownPosition = transform.Parent() ? transform.Position() : position;
    Publish();
}

void NavigationAgent::Advance(float seconds, Vec3 crowding) {
    const bool driven = std::exchange(velocityWasSet, false);
    if (!CatchUp()) return;
    if (!driven && (stopped || !follower.HasRoute())) {
        velocity = stopped ? Vec3(0) : MoveTowards(velocity, Vec3(0), acceleration * seconds);
    }
    const bool followsPath = !driven && !stopped && follower.HasRoute();
    if (!followsPath && velocity == Vec3(0)) return;

    follower.SlideTo(followsPath ? SteerAlongPath(seconds, crowding) : follower.Where().position + velocity * seconds);
    if (followsPath && follower.IsWithin(std::max(stoppingDistance, kArrivalDistance))) {
        follower.ForgetRoute();
        velocity = Vec3(0);
    }
    MoveObject(seconds);
}

/// Updates the velocity and returns the point to move to.
Vec3 NavigationAgent::SteerAlongPath(float seconds, Vec3 crowding) {
    const Vec3 position = follower.Where().position;
    const Vec3 toCorner = Flat(follower.NextCorner() - position);
    const float brakingRoom = std::max(0.f, follower.RemainingDistance() - stoppingDistance);
    const float wantedSpeed = RootAtMost(speed, 2 * acceleration * brakingRoom);
    velocity = MoveWithin(velocity, Normalized(toCorner) * wantedSpeed, acceleration * seconds);

    const Vec3 step = velocity * seconds;
    const bool reachesCorner = glm::dot(step, step) >= glm::dot(toCorner, toCorner);
    if (reachesCorner) return position + toCorner;
    // Without crowding it gives way by nothing, and nothing times the step's length is that same nothing.
    const Vec3 givingWay = crowding * kGivingWayGain;
    if (givingWay == Vec3(0)) return position + step + givingWay;
    const float mostGivingWay = kMostGivingWay * Clamp01(brakingRoom / kInsistingDistance);
    return position + step + MoveTowards(Vec3(0), givingWay, mostGivingWay) * glm::length(step);
}

void NavigationAgent::MoveObject(float seconds) {
    Transform& transform = GetTransform();
    if (updateRotation && LongerThan(velocity, kSlowestTurningSpeed)) TurnObject(transform, seconds);
    PlaceObject();
}

void NavigationAgent::TurnObject(Transform& transform, float seconds) {
    const Quat rotation = transform.Rotation();
    const Vec3 forward = Facing(rotation);
    if (Faces(rotation, forward, velocity)) return;
    const float heading = Atan2(forward.x, forward.z);
    const float turn = WrapAngle(Atan2(velocity.x, velocity.z) - heading);
    const float mostTurn = glm::radians(angularSpeed) * seconds;
    transform.SetRotation(TurnAboutUp(heading + std::clamp(turn, -mostTurn, mostTurn)));
}

}  // namespace zarv
