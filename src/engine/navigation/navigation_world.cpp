#include "engine/navigation/navigation_world.h"

#include <algorithm>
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
    // would be taken this way and that in a crowd of mixed kinds. Its push starts from nothing on the same pass, so
    // that only the pushes of this frame's crowd are cleared, and in place of a pass of their own.
    const std::size_t count = standings.size();
    spaces.resize(count);
    pushes.resize(count + 1);
    std::size_t crowded = 0;
    for (std::size_t index = 0; index < count; ++index) {
        spaces[crowded] = standings[index];
        pushes[crowded] = Vec3(0);
        crowded += standings[index].radius <= 0 ? 0 : 1;
    }
    AddPushes(grid, std::span(spaces).first(crowded), std::span(pushes).first(crowded));
    // The pushes are handed to their agents in the same order, and those without personal space are handed the
    // nothing kept after the crowd's: every agent's crowding is written once, in one pass.
    pushes[crowded] = Vec3(0);
    crowdings.resize(count);
    std::size_t next = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const bool inCrowd = standings[index].radius > 0;
        crowdings[index] = pushes[inCrowd ? next : crowded];
        next += inCrowd ? 1 : 0;
    }
}

void NavigationWorld::AddPushes(CrowdGrid& grid, std::span<const CrowdGrid::Disc> discs, std::span<Vec3> pushes) {
    using CrowdPairs = NavigationAgent::CrowdPairs;
    static_assert(CrowdPairs::kLanes == CrowdGrid::kLanes);
    if (discs.empty()) return;
    // The grid gathers the pairs that overlap, in the order of its calls, without a branch for each that it tries;
    // their pushes are worked out four side by side, with the two shapes of each read back lane by lane into the rows
    // of the push. Every push is added where and when it was before, so every disc's sum is the same to the bit.
    //
    // The pairs of one first disc come one after another, and after every pair in which that disc is the second, so
    // its sum is kept at hand while they last and written back once; only the seconds' sums are added to in place.
    Vec3* const pushOf = pushes.data();
    const CrowdGrid::Disc* const shapes = discs.data();
    // Disc 0 is held from the start: until a pair with another first comes, every pair has it first, so its sum in
    // memory stays as it was.
    int held = 0;
    Vec3 heldSum = pushOf[0];
    grid.ForEachOverlap(discs, [pushOf, shapes, &held, &heldSum](const CrowdGrid::Pairs& gathered) {
        int first = held;
        Vec3 sum = heldSum;
        for (std::size_t from = 0; from < gathered.count; from += CrowdPairs::kLanes) {
            CrowdPairs pairs;
            for (std::size_t lane = 0; lane < CrowdPairs::kLanes; ++lane) {
                const CrowdGrid::Disc& one = shapes[gathered.firsts[from + lane]];
                const CrowdGrid::Disc& other = shapes[gathered.seconds[from + lane]];
                pairs.centreX[lane] = one.centre.x;
                pairs.centreY[lane] = one.centre.y;
                pairs.otherX[lane] = other.centre.x;
                pairs.otherY[lane] = other.centre.y;
                pairs.reach[lane] = one.radius + other.radius;
            }
            const NavigationAgent::CrowdPushes found = NavigationAgent::Pushes(pairs);
            // The lanes beyond the last pair hold discs of the call, and are left out.
            const std::size_t lanes = std::min(CrowdPairs::kLanes, gathered.count - from);
            for (std::size_t lane = 0; lane < lanes; ++lane) {
                const int next = gathered.firsts[from + lane];
                if (next != first) {
                    pushOf[first] = sum;
                    first = next;
                    sum = pushOf[first];
                }
                if ((found.pushed >> lane & 1) == 0) continue;
                const Vec3 each(found.x[lane], found.y[lane], found.z[lane]);
                sum += each;
                pushOf[gathered.seconds[from + lane]] -= each;
            }
        }
        held = first;
        heldSum = sum;
    });
    pushOf[held] = heldSum;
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
