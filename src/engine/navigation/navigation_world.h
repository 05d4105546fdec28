#pragma once

#include <span>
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
    void Add(NavigationAgent& agent);
    void Remove(NavigationAgent& agent);

    /// Adds to each disc's push, beside the discs, what `NavigationAgent::Push` gives it for every other disc that
    /// overlaps it, pair by pair in the order of the grid's calls: the first of a pair is pushed one way and the second
    /// the other.
    static void AddPushes(CrowdGrid& grid, std::span<const CrowdGrid::Disc> discs, std::span<Vec3> pushes);

private:
    friend class NavigationAgent;

    struct Blocker {
        NavigationObstacle* obstacle;
        Footprint footprint;
        std::uint32_t transformRevision;
    };

    void FollowMovedObstacles();
    void FindCrowding();
    /// Keeps where an agent of the world stands, and how much room it wants there.
    void Stand(const NavigationAgent& agent, CrowdGrid::Disc disc);

    NavigationMesh mesh;
    std::vector<Footprint> ground;
    float clearance = 0;
    bool meshIsStale = false;
    std::vector<Blocker> blockers;
    std::vector<NavigationAgent*> agents;
    /// Beside each agent, where it stands on the ground and its personal space, none while it is off the ground. The
    /// agents keep it up to date, so that the crowd is found without a visit to every agent.
    std::vector<CrowdGrid::Disc> standings;
    /// Beside each agent, the crowding of this frame, which `NavigationAgent::SteerAlongPath` heeds.
    std::vector<Vec3> crowdings;
    /// Where the agents with personal space stand, at the front, in the agents' order; what lies beyond them means
    /// nothing. Only kept to spare allocations in every frame.
    std::vector<CrowdGrid::Disc> spaces;
    /// Beside those, their pushes of this frame, and one more of nothing after them.
    std::vector<Vec3> pushes;
    CrowdGrid grid;
};

}  // namespace zarv
