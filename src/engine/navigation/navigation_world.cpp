#include "engine/navigation/navigation_world.h"

#include <array>
#include <utility>

#include "engine/core/prefetch.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_obstacle.h"

namespace zarv {
namespace {

Static<NavigationWorld> current;

}  // namespace

NavigationWorld& NavigationWorld::Current() {
    return *current;
}

void NavigationWorld::Step() {
    NavigationWorld& world = Current();
    world.FollowMovedObstacles();
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    world.FindCrowding();
    // Each agent reads the lines of itself that a step reads, and its transform, elsewhere in memory: the agent is
    // asked for well ahead, and its transform once the agent has come.
    constexpr std::size_t kAgentAhead = 4;
    constexpr std::size_t kTransformAhead = 2;
    const std::vector<NavigationAgent*>& agents = world.agents;
    for (std::size_t index = 0; index < agents.size(); ++index) {
        if (index + kAgentAhead < agents.size()) NavigationAgent::FetchStep(*agents[index + kAgentAhead]);
        if (index + kTransformAhead < agents.size()) FetchWhole(agents[index + kTransformAhead]->GetTransform());
        agents[index]->Advance(seconds, world.crowdings[index]);
    }
}

const NavigationMesh& NavigationWorld::Mesh() {
    if (std::exchange(meshIsStale, false)) {
        std::vector<Footprint> footprints = ground;
        for (const Blocker& blocker : blockers) footprints.push_back(blocker.footprint);
        mesh.Rebuild(footprints, clearance);
    }
    return mesh;
}

void NavigationWorld::SetGround(std::vector<Footprint> footprints, float newClearance) {
    ground = std::move(footprints);
    clearance = newClearance;
    meshIsStale = true;
}

void NavigationWorld::Add(NavigationObstacle& obstacle) {
    blockers.push_back({&obstacle, obstacle.GetFootprint(), obstacle.GetTransform().Revision()});
    meshIsStale = true;
}

void NavigationWorld::Remove(NavigationObstacle& obstacle) {
    std::erase_if(blockers, [&](const Blocker& blocker) { return blocker.obstacle == &obstacle; });
    meshIsStale = true;
}

void NavigationWorld::Add(NavigationAgent& agent) {
    agent.slot = static_cast<int>(agents.size());
    agents.push_back(&agent);
    standings.push_back({});
}

void NavigationWorld::Remove(NavigationAgent& agent) {
    const auto slot = static_cast<std::size_t>(std::exchange(agent.slot, -1));
    if (slot >= agents.size() || agents[slot] != &agent) return;
    agents.erase(agents.begin() + static_cast<std::ptrdiff_t>(slot));
    standings.erase(standings.begin() + static_cast<std::ptrdiff_t>(slot));
    for (std::size_t index = slot; index < agents.size(); ++index) agents[index]->slot = static_cast<int>(index);
}

void NavigationWorld::Stand(const NavigationAgent& agent, CrowdGrid::Disc disc) {
    const auto slot = static_cast<std::size_t>(agent.slot);
    if (slot < agents.size() && agents[slot] == &agent) standings[slot] = disc;
}

void NavigationWorld::FindCrowding() {
    // Each agent is written after those kept so far, and kept only when it has personal space: a branch for each
    // would be taken this way and that in a crowd of mixed kinds.
    crowd.resize(standings.size());
    spaces.resize(standings.size());
    std::size_t crowded = 0;
    for (std::size_t index = 0; index < standings.size(); ++index) {
        crowd[crowded] = static_cast<int>(index);
        spaces[crowded] = standings[index];
        crowded += standings[index].radius <= 0 ? 0 : 1;
    }
    // The pushes add up in the order of the pairs. They are worked out a few pairs at a time, and added in turn.
    crowdings.assign(agents.size(), Vec3(0));
    constexpr std::size_t kLanes = NavigationAgent::CrowdPairs::kLanes;
    NavigationAgent::CrowdPairs pairs{};
    std::array<std::pair<int, int>, kLanes> pushed{};
    std::size_t waiting = 0;
    // Read once: the compiler cannot tell that adding up the pushes leaves the vectors themselves alone.
    Vec3* const crowdingOf = crowdings.data();
    const int* const agentOf = crowd.data();
    const auto addPushes = [&] {
        const NavigationAgent::CrowdPushes pushes = NavigationAgent::Pushes(pairs);
        for (std::size_t lane = 0; lane < waiting; ++lane) {
            if ((pushes.pushed >> lane & 1) == 0) continue;
            const Vec3 push(pushes.x[lane], pushes.y[lane], pushes.z[lane]);
            crowdingOf[pushed[lane].first] += push;
            crowdingOf[pushed[lane].second] -= push;
        }
        waiting = 0;
    };
    grid.ForEachOverlap(std::span(spaces).first(crowded),
                        [&](int first, int second, const CrowdGrid::Disc& one, const CrowdGrid::Disc& other) {
                            pairs.centreX[waiting] = one.centre.x;
                            pairs.centreY[waiting] = one.centre.y;
                            pairs.otherX[waiting] = other.centre.x;
                            pairs.otherY[waiting] = other.centre.y;
                            pairs.reach[waiting] = one.radius + other.radius;
                            pushed[waiting] = {agentOf[first], agentOf[second]};
                            if (++waiting == kLanes) addPushes();
                        });
    if (waiting > 0) addPushes();
}

void NavigationWorld::FollowMovedObstacles() {
    for (Blocker& blocker : blockers) {
        const std::uint32_t revision = blocker.obstacle->GetTransform().Revision();
        if (std::exchange(blocker.transformRevision, revision) == revision) continue;
        const Footprint before = std::exchange(blocker.footprint, blocker.obstacle->GetFootprint());
        meshIsStale |= before != blocker.footprint;
    }
}

}  // namespace zarv
