/*
 * Drives sampling, paths and agents through a small world of ground shapes and checks where they
 * end up. The fixture spawns the ground and a gate, then builds the mesh from them; tests place
 * agents with `AgentAt`, give them destinations or velocities, let frames run and compare
 * positions. Switching the gate on or off changes the mesh in mid-test, and tests that add ground
 * build a surface again to take it in.
 */
#include "engine/navigation/navigation.h"

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_obstacle.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/navigation/navigation_world.h"
#include "engine/navigation/route_follower.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

// The straight line between these two crosses x = 0 at z = 0.83, within the rock's radius of 5, so
// a path from one to the other has to bend. It also has to pass the gate.
constexpr Vec3 kWest(-12, 0, 0);
constexpr Vec3 kEast(60, 0, 5);

/// Two lagoons joined by a channel with a gate in it; the western one has a rock in its middle.
class NavigationTest : public EngineTest {
protected:
    // The surface is built last, after the ground it needs has been spawned. The gate spans z from
    // -5 to 5, wider than the channel's -3 to 3, so shutting it leaves no way past; it starts out
    // disabled, with the channel open.
    NavigationTest() {
        Spawn(R"({"components": {"NavigationGround": {
            "areas": [{"disc": [0, 0], "radius": 20}, {"corridor": [[0, 0], [60, 0]], "width": 6},
                      {"box": [60, 0], "size": [20, 30]}, {"polygon": [[0, 100], [20, 100], [20, 120]]}],
            "cutOuts": [{"disc": [0, 0], "radius": 5}]}}})");
        gate = Spawn(R"({"components": {"NavigationObstacle": {"center": [35, 0], "size": [1, 10]}}})")
                   .Find<NavigationObstacle>();
        gate->SetEnabled(false);
        Object::Create("Surface").Add<NavigationSurface>().Build();
    }

    // `settings` is the text of a JSON object pasted into the component's description, so it must
    // keep its own braces.
    NavigationAgent& AgentAt(Vec3 position, const std::string& settings = R"({"speed": 10})",
                             Transform* parent = nullptr) {
        NavigationAgent& agent =
            Spawn(R"({"components": {"NavigationAgent": )" + settings + "}}", parent).Require<NavigationAgent>();
        agent.Warp(position);
        return agent;
    }

    // Arriving means that the route has run out, not that the destination was reached: an agent
    // whose path is cut short at the gate arrives there as well. Tests that care about the place
    // check it afterwards.
    bool Arrives(NavigationAgent& agent) {
        return RunUntil([&] { return agent.RemainingDistance() == 0; }, 30);
    }

    Ref<NavigationObstacle> gate;
};

TEST_F(NavigationTest, SamplingFindsTheGroundOnlyWithinTheDistance) {
    // Height counts towards the distance of 0.1: 0.05 above the ground is found, 0.2 is not. The
    // point (35, 0, 3) lies on the channel's drawn edge and is still refused, as the walkable
    // ground stops short of it. The point (5, 0, 115) is outside the triangle, whose slanted side
    // is at z = 105 there.
    const std::pair<Vec3, bool> cases[] = {{{10, 0.05f, 0}, true}, {{10, 0.2f, 0}, false}, {{0, 0, 0}, false},
                                           {{35, 0, 2}, true},     {{35, 0, 3}, false},    {{69, 0, 14}, true},
                                           {{15, 0, 105}, true},   {{5, 0, 115}, false},   {{-16, 0, 0}, true}};
    for (const auto& [point, expected] : cases) {
        EXPECT_EQ(Navigation::SamplePosition(point, 0.1f).has_value(), expected) << point.x << " " << point.z;
    }
    // The rim is drawn at x = -20, and the nearest ground is expected about 0.5 inside it.
    EXPECT_NEAR(Navigation::SamplePosition({-21, 0, 0}, 3).value().x, -19.5f, 0.4f);
}

TEST_F(NavigationTest, PathsGoRoundCutOutsAndStopAtAClosedGate) {
    const NavigationPath open = Navigation::CalculatePath(kWest, kEast);
    EXPECT_EQ(open.status, PathStatus::Complete);
    // The straight line measures about 72.2, so the bounds demand a detour of more than 0.5 but
    // less than 6.
    EXPECT_GT(open.Length(), glm::distance(kWest, kEast) + 0.5f);
    EXPECT_LT(open.Length(), 78);
    // This line passes the rock at a z of about 10.6, clear of its radius of 5, so just the start
    // and the end remain as corners.
    EXPECT_EQ(Navigation::CalculatePath({-15, 0, 9}, {14, 0, 12}).corners.size(), 2u);

    gate->SetEnabled(true);
    const NavigationPath shut = Navigation::CalculatePath(kWest, kEast);
    EXPECT_EQ(shut.status, PathStatus::Partial);
    // The gate's near face is at 35 - 0.5 = 34.5, and the ground ends about half a unit before it.
    EXPECT_NEAR(shut.corners.back().x, 34, 0.5f);

    gate->SetEnabled(false);
    EXPECT_EQ(Navigation::CalculatePath(kWest, kEast).status, PathStatus::Complete);
    EXPECT_EQ(Navigation::CalculatePath(kWest, {500, 0, 0}).status, PathStatus::Invalid);
}

TEST_F(NavigationTest, ReachingAndThePathsEndAgreeWithThePathAsTheGateOpensAndShuts) {
    // Within a lagoon, across the channel, to and from the triangle that nothing joins, and off the ground.
    const std::pair<Vec3, Vec3> ways[] = {{kWest, {-15, 0, 9}},  {kWest, kEast},        {kEast, kWest},
                                          {kWest, {15, 0, 105}}, {{15, 0, 105}, kEast}, {{15, 0, 105}, {18, 0, 110}},
                                          {kWest, {500, 0, 0}}};
    // Holds `CanReach` and `CompletePathEnd` to the status and last corner of the full path,
    // whichever state the gate is in; `open` says just whether west and east should be joined.
    const auto agree = [&](bool open) {
        for (const auto& [from, to] : ways) {
            const NavigationPath path = Navigation::CalculatePath(from, to);
            const bool complete = path.status == PathStatus::Complete;
            EXPECT_EQ(Navigation::CanReach(from, to), complete) << from.x << " " << from.z << " to " << to.x;
            const std::optional<Vec3> end = Navigation::CompletePathEnd(from, to);
            EXPECT_EQ(end, complete ? std::optional(path.corners.back()) : std::nullopt) << from.x << " to " << to.x;
        }
        EXPECT_EQ(Navigation::CanReach(kWest, kEast), open);
        EXPECT_FALSE(Navigation::CanReach(kWest, {15, 0, 105}));
    };
    agree(true);
    // The islands are found again once the mesh changes, either way.
    gate->SetEnabled(true);
    agree(false);
    gate->SetEnabled(false);
    agree(true);
}

TEST_F(NavigationTest, AnAgentSwimsItsPathAndCanBeStoppedOnTheWay) {
    NavigationAgent& agent = AgentAt(kWest, R"({"speed": 10, "baseOffset": -0.5})");
    ASSERT_TRUE(agent.SetDestination(kEast));
    EXPECT_NEAR(agent.RemainingDistance(), 75, 3);

    Seconds(3);
    agent.SetStopped(true);
    const Vec3 pause = agent.GetTransform().Position();
    Seconds(1);
    EXPECT_EQ(agent.GetTransform().Position(), pause);
    EXPECT_GT(agent.GetTransform().Forward().x, 0.9f);

    // The destination is not set again, so stopping must keep the route.
    agent.SetStopped(false);
    ASSERT_TRUE(Arrives(agent));
    // The base offset of -0.5 shows in the object's height, so the expected place is lowered by as
    // much.
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), kEast - kUp * 0.5f), 0.05f);
}

TEST_F(NavigationTest, AGateThatClosesOnTheWayStopsTheAgent) {
    NavigationAgent& agent = AgentAt(kWest);
    agent.SetDestination(kEast);
    Seconds(1);
    // After one second at speed 10 the agent is still well west of the gate, so the rest of its
    // route must be cut short to end at about x = 34.
    gate->SetEnabled(true);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_NEAR(agent.Position().x, 34, 0.5f);
}

TEST_F(NavigationTest, GroundOfMoreTilesThanTheMeshFirstHoldsIsFoundAndAnAgentOnTheWaySwimsOn) {
    NavigationAgent& agent = AgentAt(kWest);
    ASSERT_TRUE(agent.SetDestination(kEast));
    Seconds(1);
    // A reef along the edge between two rows of tiles, 1,120 of them: more than the mesh first has room for.
    Spawn(
        R"({"components": {"NavigationGround": {"areas": [{"corridor": [[0, -1008], [8960, -1008]], "width": 6}]}}})");
    Object::Create("Surface").Add<NavigationSurface>().Build();

    for (const Vec3& point : {Vec3(8, 0, -1008), Vec3(8950, 0, -1010), Vec3(10, 0.05f, 0), Vec3(69, 0, 14)}) {
        EXPECT_TRUE(Navigation::SamplePosition(point, 0.1f).has_value()) << point.x << " " << point.z;
    }
    const NavigationPath farEnd = Navigation::CalculatePath({8500, 0, -1006}, {8950, 0, -1010});
    EXPECT_EQ(farEnd.status, PathStatus::Complete);
    EXPECT_NEAR(farEnd.Length(), 450, 1);
    // The reef has ground but no link to the lagoons, hence partial rather than invalid.
    EXPECT_EQ(Navigation::CalculatePath(kWest, {8950, 0, -1010}).status, PathStatus::Partial);
    EXPECT_FALSE(Navigation::CanReach(kWest, {8950, 0, -1010}));
    EXPECT_TRUE(Navigation::CanReach(kWest, kEast));

    // The agent set off before the mesh grew and gets no new destination, so its journey has to
    // outlast the second build.
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LT(glm::distance(agent.Position(), kEast), 0.05f);
}

TEST_F(NavigationTest, OnceFoundOnTheMeshAnAgentTellsItsArrivalFromTheDistanceItWouldGive) {
    NavigationAgent& agent = AgentAt(kWest);
    ASSERT_TRUE(agent.SetDestination(kEast));
    Seconds(1);
    // Each leaves the agent behind its object or the mesh, to be caught up with by the first question.
    const std::pair<const char*, std::function<void()>> disturbances[] = {
        {"left alone", [] {}},
        {"nudged", [&] { agent.GetTransform().SetPosition(agent.GetTransform().Position() + Vec3(0.3f, 0, 0.2f)); }},
        {"carried off", [&] { agent.GetTransform().SetPosition(kWest + Vec3(0, 0, 8)); }},
        {"gate closed", [&] { gate->SetEnabled(true); }},
        {"stopped", [&] { agent.SetStopped(true); }},
        {"gate opened", [&] { gate->SetEnabled(false); }},
        {"let go", [&] { agent.SetStopped(false); }},
        {"lifted off the ground", [&] { agent.GetTransform().SetPosition(kWest + Vec3(0, 5, 0)); }},
        {"put back", [&] { agent.GetTransform().SetPosition(kWest); }},
        {"disabled", [&] { agent.SetEnabled(false); }},
        {"enabled", [&] { agent.SetEnabled(true); }},
    };
    // The steps build on one another, so their order matters: once stopped, the agent stays so
    // while the gate opens and until it is let go, and after being lifted off the ground it must
    // be put back, or it would still be off the mesh when enabled again.
    for (const auto& [name, disturb] : disturbances) {
        SCOPED_TRACE(name);
        disturb();
        if (!agent.IsOnMesh()) {
            EXPECT_TRUE(std::string_view(name) == "lifted off the ground" || std::string_view(name) == "disabled");
            continue;
        }
        // Read in the order of an arrival test, so that only the first question could have caught up.
        const bool within = agent.IsStoppedOrWithinOnMesh(2);
        const float left = agent.RemainingDistance();
        EXPECT_EQ(within, agent.IsStopped() || left <= 2);
        EXPECT_TRUE(agent.IsStoppedOrWithinOnMesh(left));
        // The limit itself counts as within; the next float below it must not, unless the agent is
        // stopped, which answers true whatever the distance.
        EXPECT_EQ(agent.IsStoppedOrWithinOnMesh(std::nextafter(left, -1.f)), agent.IsStopped());
        Seconds(0.1);
    }
}

TEST_F(NavigationTest, AgentsOfAnyTemperamentReachRandomDestinations) {
    for (const char* settings : {R"({"speed": 6, "acceleration": 6})", R"({"speed": 350, "acceleration": 400})"}) {
        NavigationAgent& agent = AgentAt(kWest, settings);
        for (int leg = 0; leg < 25; ++leg) {
            // The search radius of 30 moves a random point that misses the ground onto it, which
            // the dereference relies on.
            const Vec3 goal =
                *Navigation::SamplePosition({Random::Range(-20.f, 70.f), 0, Random::Range(-15.f, 15.f)}, 30);
            ASSERT_TRUE(agent.SetDestination(goal));
            ASSERT_TRUE(Arrives(agent)) << settings << " leg " << leg;
            EXPECT_LT(glm::distance(agent.Position(), goal), 0.05f);
        }
    }
}

TEST_F(NavigationTest, ARouteToldNearOrFarAgreesWithItsRemainingDistance) {
    const NavigationMesh& mesh = NavigationWorld::Current().Mesh();
    RouteFollower follower(mesh);
    const auto somewhere = [&] {
        return *mesh.Locate(
            *Navigation::SamplePosition({Random::Range(-20.f, 70.f), 0, Random::Range(-15.f, 15.f)}, 30));
    };
    for (int leg = 0; leg < 20; ++leg) {
        // The follower is driven by hand, without an agent: it is placed first, so that the route
        // can start from where it stands.
        follower.Place(somewhere());
        follower.Follow(mesh.FindRoute(follower.Where(), somewhere()));
        for (int step = 0; step < 400 && follower.HasRoute(); ++step) {
            const float left = follower.RemainingDistance();
            const float infinity = std::numeric_limits<float>::infinity();
            for (const float distance : {0.f, 0.02f, 0.3f, left / 2, std::nextafter(left, 0.f), left,
                                         std::nextafter(left, infinity), 2 * left, infinity}) {
                ASSERT_EQ(follower.IsWithin(distance), left <= distance) << left << " against " << distance;
            }
            const Vec3 toCorner = follower.NextCorner() - follower.Where().position;
            if (glm::length(toCorner) < 0.01f) break;
            // Steps are at most 0.4 long: a corner 2 away gives a share of 0.2, while one 0.1 away
            // gives 4, capped to 1 so that the corner is not overshot. The break above keeps the
            // divisor from being zero.
            follower.SlideTo(follower.Where().position + toCorner * std::min(1.f, 0.4f / glm::length(toCorner)));
        }
    }
}

TEST_F(NavigationTest, AVelocitySlidesAlongTheEdge) {
    NavigationAgent& agent = AgentAt({25, 0, 0});
    for (int frame = 0; frame < 120; ++frame) {
        agent.SetVelocity({5, 0, 5});
        Frames();
    }
    // Motion along the channel keeps its full speed: 5 a second over 120 frames of a sixtieth of a
    // second leads from x = 25 to 35. Motion across it is lost at z = 2.5, half a unit inside the
    // drawn edge at 3.
    EXPECT_NEAR(agent.Position().x, 35, 0.3f);
    EXPECT_NEAR(agent.Position().z, 2.5f, 0.3f);
}

TEST_F(NavigationTest, AnAgentTurnsTheShortWayRoundItsBack) {
    // From one side of straight back to the other is a turn of 20 degrees through the back, not 340 round the front.
    for (const float degrees : {-170.f, 170.f}) {
        NavigationAgent& agent = AgentAt(kWest);
        agent.GetTransform().SetRotation(glm::angleAxis(glm::radians(degrees), kUp));
        const Vec3 wanted = glm::angleAxis(glm::radians(-degrees), kUp) * kForward;
        for (int frame = 0; frame < 30; ++frame) {
            agent.SetVelocity(wanted * 2.f);
            Frames();
            // Ten degrees off straight back, z is -0.985, and the short way only brings it closer
            // to -1; a turn round the front would carry it past -0.9.
            EXPECT_LT(agent.GetTransform().Forward().z, -0.9f) << degrees << " " << frame;
        }
        EXPECT_LT(glm::distance(agent.GetTransform().Forward(), wanted), 0.01f) << degrees;
    }
}

TEST_F(NavigationTest, AnAgentFollowsItsObjectAndWaitsForGround) {
    NavigationAgent& agent = AgentAt(kWest);
    agent.GetTransform().SetPosition(kWest + kForward);
    EXPECT_LT(glm::distance(agent.Position(), kWest + kForward), 0.01f);
    agent.GetTransform().SetPosition(kEast);
    EXPECT_LT(glm::distance(agent.Position(), kEast), 0.01f);

    agent.GetTransform().SetPosition({500, 0, 0});
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_FALSE(agent.SetDestination(kWest));
    Spawn(R"({"components": {"NavigationGround": {"areas": [{"disc": [500, 0], "radius": 5}]}}})");
    FindInScenes<NavigationSurface>()->Build();
    // Building the surface again is enough for the agent to find the new ground under it; no warp
    // is needed.
    EXPECT_TRUE(agent.IsOnMesh());
}

TEST_F(NavigationTest, AnAgentUnderATurnedAndScaledParentSwimsItsPath) {
    Transform& school = Spawn("{}").GetTransform();
    // A quarter turn and a doubled scale make local and world values differ, so a position or
    // heading written in the wrong space would miss the checks below.
    school.SetPose({3, 1, 2}, glm::angleAxis(glm::radians(90.f), kUp));
    school.SetLocalScale(Vec3(2));
    NavigationAgent& agent = AgentAt(kWest, R"({"speed": 10})", &school);
    ASSERT_TRUE(agent.SetDestination(kEast));
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), kEast), 0.05f);
    EXPECT_GT(agent.GetTransform().Forward().x, 0.9f);
}

TEST_F(NavigationTest, AShapeWithoutItsSizeIsRefused) {
    // A corridor needs a width; leaving it out must throw while spawning rather than yield ground
    // of some default width.
    EXPECT_THROW(Spawn(R"({"components": {"NavigationGround": {"areas": [{"corridor": [[0, 0], [1, 0]]}]}}})"),
                 ContentError);
}

TEST_F(NavigationTest, AgentsWithPersonalSpaceSwimSideBySideAndStillArrive) {
    const std::string settings = R"({"speed": 3, "personalSpace": 1})";
    NavigationAgent& first = AgentAt({-10, 0, -10}, settings);
    NavigationAgent& second = AgentAt({-10, 0, -10.1f}, settings);
    NavigationAgent& resting = AgentAt({10, 0, -10.5f}, settings);
    // The resting agent gets no destination and stands 0.5 from the others' goal. It must not be
    // moved at all, hence the exact comparison at the end.
    const Vec3 restingPlace = resting.Position();
    first.SetDestination({10, 0, -10});
    second.SetDestination({10, 0, -10});

    ASSERT_TRUE(RunUntil([&] { return first.Position().x > 0; }, 30));
    EXPECT_GT(glm::distance(first.Position(), second.Position()), 1.5f);
    EXPECT_TRUE(Arrives(first));
    EXPECT_TRUE(Arrives(second));
    EXPECT_EQ(resting.Position(), restingPlace);
}

TEST_F(NavigationTest, AnAgentWithoutPersonalSpaceSwimsStraightThroughTheCrowd) {
    // Among the world's agents it comes before, between and after those with personal space.
    const std::string crowded = R"({"speed": 3, "personalSpace": 1})";
    const std::string alone = R"({"speed": 3})";
    NavigationAgent& before = AgentAt({-10, 0, -10.05f}, alone);
    NavigationAgent& first = AgentAt({-10, 0, -10}, crowded);
    NavigationAgent& between = AgentAt({-10.2f, 0, -9.95f}, alone);
    NavigationAgent& second = AgentAt({-10, 0, -10.1f}, crowded);
    NavigationAgent& after = AgentAt({-10.4f, 0, -10}, alone);
    for (NavigationAgent* agent : {&before, &first, &between, &second, &after})
        agent->SetDestination(agent->Position() + Vec3(20, 0, 0));

    ASSERT_TRUE(RunUntil(
        [&] {
            // Each of these heads straight along x, so its z equals that of its destination; an
            // exact match while the others spread apart shows that no push reached it. The check
            // runs along the way, since a sidestep could be made good by the end.
            for (NavigationAgent* agent : {&before, &between, &after})
                EXPECT_EQ(agent->Position().z, agent->Destination().z);
            return first.Position().x > 0;
        },
        30));
    EXPECT_GT(glm::distance(first.Position(), second.Position()), 1.5f);
    for (NavigationAgent* agent : {&before, &first, &between, &second, &after}) EXPECT_TRUE(Arrives(*agent));
}

TEST_F(NavigationTest, TheCrowdKeepsUpWithAgentsThatLeaveAndComeBack) {
    const std::string settings = R"({"speed": 3, "personalSpace": 1})";
    NavigationAgent& leaving = AgentAt({-10, 0, 10}, settings);
    NavigationAgent& first = AgentAt({-10, 0, -10}, settings);
    NavigationAgent& second = AgentAt({-10, 0, -10.1f}, settings);
    leaving.SetEnabled(false);
    first.SetDestination({10, 0, -10});
    second.SetDestination({10, 0, -10});
    ASSERT_TRUE(RunUntil([&] { return first.Position().x > 0; }, 30));
    EXPECT_GT(glm::distance(first.Position(), second.Position()), 1.5f);
    ASSERT_TRUE(Arrives(first));
    ASSERT_TRUE(Arrives(second));

    // Back among them, now last of the world's agents, it gives way and is given way to again.
    leaving.SetEnabled(true);
    leaving.Warp({-10, 0, -10.05f});
    // `first` has to go back to x = -10, or the wait for x > 0 would end at once, before the two
    // had swum side by side. `second` is left where it arrived.
    first.Warp({-10, 0, -10});
    for (NavigationAgent* agent : {&leaving, &first}) agent->SetDestination({10, 0, -10});
    ASSERT_TRUE(RunUntil([&] { return first.Position().x > 0; }, 30));
    EXPECT_GT(glm::distance(first.Position(), leaving.Position()), 1.5f);
    EXPECT_TRUE(Arrives(first));
    EXPECT_TRUE(Arrives(leaving));
}

}  // namespace
}  // namespace zarv
