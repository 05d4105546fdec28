#pragma once

#include <memory>

#include "engine/navigation/level_polygon.h"

class dtPathCorridor;

namespace zarv {

/// A point that stays on the mesh, and the route that it is following, if any.
class RouteFollower {
public:
    explicit RouteFollower(const NavigationMesh& mesh);
    ~RouteFollower();

    /// Jumps there and forgets the route.
    void Place(MeshPoint point);
    MeshPoint Where() const { return {position, ground.Id()}; }
    /// Moves as far toward the point as the ground allows, sliding along its edges.
    void SlideTo(Vec3 point);

    void Follow(const MeshRoute& route);
    void ForgetRoute() { hasRoute = false; }
    bool HasRoute() const { return hasRoute; }
    Vec3 NextCorner() const { return nextCorner; }
    float RemainingDistance() const {
        return hasRoute ? glm::distance(position, nextCorner) + distanceBeyondCorner : 0;
    }
    /// Whether `RemainingDistance() <= distance`, mostly told without working the remaining distance out.
    bool IsWithin(float distance) const;

private:
    /// Brings the corridor up to the steps that were taken without it.
    dtPathCorridor& Corridor();
    void StandOn(MeshPoint point);
    void FindCorners();
    bool CornerIsStale() const;

    // What the agent's every frame asks first, then what a step along the ground reads, then the rest: so that a
    // question of the trees reads one line of memory and a step few more (see NavigationAgent).
    Vec3 position;
    bool hasRoute = false;
    Vec3 nextCorner;
    float distanceBeyondCorner = 0;
    LevelPolygon ground;
    MeshPoint cornersFoundAt;
    const NavigationMesh& mesh;
    std::unique_ptr<dtPathCorridor> corridor;
};

}  // namespace zarv
