#pragma once

#include <array>

#include "engine/navigation/navigation_path.h"
#include "engine/navigation/route_follower.h"
#include "engine/scene/object.h"

namespace zarv {

/// Moves its object over the walkable ground, along a path or at a given velocity, after the frame's updates. When
/// something else moves the object, the agent follows. Agents pass through one another, but those with
/// `personalSpace` drift apart while they follow a path.
class alignas(64) NavigationAgent : public Component {
public:
    NavigationAgent();
    ~NavigationAgent() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// False while disabled, and while there is no ground near. The commands then do nothing.
    bool IsOnMesh();
    /// Where it stands on the ground, raised by the base offset; off the mesh, where its object is.
    Vec3 Position();
    /// Jumps to the ground nearest to the position and drops the path. Returns whether there was any.
    bool Warp(Vec3 position);

    /// Finds the path at once; it ends as near to the point as the ground allows. False when there is no ground there.
    bool SetDestination(Vec3 point);
    bool SetPath(const NavigationPath& path);
    void ResetPath();
    /// The last one set, on the ground; the agent's own position before the first and after a reset.
    Vec3 Destination();
    /// A path ends on arrival.
    bool HasPath();
    /// Along the path; 0 without one.
    float RemainingDistance();

    /// A stopped agent keeps its path.
    bool IsStopped() const { return stopped; }
    /// `IsStopped() || RemainingDistance() <= distance` for an agent that `IsOnMesh` has just found on the mesh, with
    /// nothing moved since, which the ground would not be looked for again to tell.
    bool IsStoppedOrWithinOnMesh(float distance) const { return stopped || follower.RemainingDistance() <= distance; }
    void SetStopped(bool stop) { stopped = stop; }

    Vec3 Velocity() const { return velocity; }
    /// Moves it at that velocity in this frame, whatever its path.
    void SetVelocity(Vec3 newVelocity);

    float Speed() const { return speed; }
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    float StoppingDistance() const { return stoppingDistance; }
    float BaseOffset() const { return baseOffset; }
    /// Whether it turns its object toward where it goes.
    void SetUpdateRotation(bool update) { updateRotation = update; }

    /// How hard the first of two discs of personal space on the ground is pushed away from the second, sideways a
    /// little; the second is pushed back as hard. Nothing while they do not overlap.
    static std::optional<Vec3> Push(Vec2 centre, Vec2 otherCentre, float reach);
    /// Four pairs side by side, for `Pushes`.
    struct CrowdPairs {
        static constexpr std::size_t kLanes = 4;
        std::array<float, kLanes> centreX;
        std::array<float, kLanes> centreY;
        std::array<float, kLanes> otherX;
        std::array<float, kLanes> otherY;
        std::array<float, kLanes> reach;
    };
    struct CrowdPushes {
        std::array<float, CrowdPairs::kLanes> x;
        std::array<float, CrowdPairs::kLanes> y;
        std::array<float, CrowdPairs::kLanes> z;
        /// A bit for each pair that is pushed; the others' lanes mean nothing.
        unsigned pushed;
    };
    /// What `Push` gives each of the four pairs, to the last bit, worked out side by side.
    static CrowdPushes Pushes(const CrowdPairs& pairs);
    /// Where that rotation points: `rotation * kForward` to the last bit, with the products by the forward's zeros and
    /// ones left out. They only ever give zeros of one sign or the other, and the sums with the forward's own
    /// components at the end turn every such zero into the same one.
    static Vec3 Facing(Quat rotation) {
        return {0.f + (rotation.y * rotation.w + rotation.x * rotation.z) * 2,
                0.f + (rotation.z * rotation.y - rotation.x * rotation.w) * 2,
                1.f + (-(rotation.x * rotation.x) - rotation.y * rotation.y) * 2};
    }

    /// `glm::angleAxis(radians, kUp)` to the last bit, with the half angle's sine and cosine taken in one call, which
    /// gives each of them as its own call would.
    static Quat TurnAboutUp(float radians);

private:
    friend class NavigationWorld;

    /// The lines of an agent that a step reads, to be asked for ahead of it: all but the last, which holds what is
    /// seldom read.
    static void FetchStep(const NavigationAgent& agent) {
        static_assert(sizeof(NavigationAgent) == std::size_t{5} * 64);
        const char* const start = reinterpret_cast<const char*>(&agent);
        for (int line = 0; line < 4; ++line) __builtin_prefetch(start + std::ptrdiff_t{64} * line);
    }
    /// The crowding points away from the neighbours that are too close in this frame; each adds up to 1 to its length.
    void Advance(float seconds, Vec3 crowding);
    /// All give way to the same side, so that two who meet head-on pass each other.
    static constexpr float kSidestep = 0.6f;
    Vec3 SteerAlongPath(float seconds, Vec3 crowding);
    void MoveObject(float seconds);
    /// Turns its object toward its velocity, as far as its angular speed allows in that time.
    void TurnObject(Transform& transform, float seconds);
    /// Follows changes of the mesh and of the object's position. Returns whether the agent is on the mesh.
    bool CatchUp();
    /// Puts the agent on the ground near that position of its object, and finds its path again.
    void Land(Vec3 position);
    void PlaceObject();
    /// Where its object stands, read without working out the world pose of an object at the root.
    Vec3 ObjectPosition();
    /// Tells the world where it stands, for the crowd.
    void Publish();

    // The fields are laid out by how often they are read, for a crowd whose agents are each read from memory anew in
    // every frame: the first line after the component's holds what the trees ask of it every frame (`IsOnMesh`,
    // `RemainingDistance`, `SetSpeed`), from the component's tail on; the next two, what a step reads besides; the
    // last, what is seldom read. The agent starts on a line of its own, so that these are whole lines.
    bool onMesh = false;
    bool stopped = false;
    bool velocityWasSet = false;
    float speed = 3.5f;
    float stoppingDistance = 0;
    int meshRevision = 0;
    Vec3 knownPosition{0};
    /// Whether `follower` has been made, which the first enable does; it lasts as long as the agent.
    bool hasFollower = false;
    bool updateRotation = true;
    /// In place, as `std::optional` would hold it, but with its flag on the line above instead of a line further on.
    union {
        RouteFollower follower;
    };
    Vec3 velocity{0};
    float acceleration = 12;
    /// Degrees per second.
    float angularSpeed = 240;
    /// The object's height above the ground.
    float baseOffset = 0;
    /// A radius; with 0 it neither gives way nor is given way to.
    float personalSpace = 0;
    /// Its place among the world's agents; -1 while it is not among them.
    int slot = -1;
    std::optional<Vec3> destination;
};

inline std::optional<Vec3> NavigationAgent::Push(Vec2 centre, Vec2 otherCentre, float reach) {
    const Vec3 apart = Flat(Vec3(centre.x, 0, centre.y) - Vec3(otherCentre.x, 0, otherCentre.y));
    const float distance = glm::length(apart);
    const float overlap = 1 - distance / reach;
    if (overlap <= 0) return std::nullopt;
    const Vec3 away = distance == 0 ? kRight : apart / distance;
    return (away + glm::cross(kUp, away) * kSidestep) * overlap;
}

}  // namespace zarv
