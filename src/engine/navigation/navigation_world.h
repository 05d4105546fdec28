#pragma once

#include <vector>

#include "engine/navigation/crowd_grid.h"
#include "engine/navigation/navigation_mesh.h"

namespace zarv {

class NavigationAgent;
class NavigationObstacle;

/// The one mesh, with the enabled obstacles and agents. Game code goes through `Navigation` and the components.
class NavigationWorld {
public:
    static NavigationWorld& Current();
    /// Follows moved obstacles and moves the agents. The frame loop calls this.
    static void Step();

    /// Brought up to date first, when an obstacle has changed.
    const NavigationMesh& Mesh();
    void SetGround(std::vector<Footprint> footprints, float newClearance);

    void Add(NavigationObstacle& obstacle);
    void Remove(NavigationObstacle& obstacle);
    void Add(NavigationAgent& agent) { agents.push_back(&agent); }
    void Remove(NavigationAgent& agent) { std::erase(agents, &agent); }

private:
    struct Blocker {
        NavigationObstacle* obstacle;
        Footprint footprint;
        std::uint32_t transformRevision;
    };

    void FollowMovedObstacles();
    void FindCrowding();

    NavigationMesh mesh;
    std::vector<Footprint> ground;
    float clearance = 0;
    bool meshIsStale = false;
    std::vector<Blocker> blockers;
    std::vector<NavigationAgent*> agents;
    /// Those with personal space, and where they stand. Only kept to spare allocations in every frame.
    std::vector<NavigationAgent*> crowd;
    std::vector<CrowdGrid::Disc> spaces;
    std::vector<Vec3> pushes;
    CrowdGrid grid;
};

}  // namespace zarv
