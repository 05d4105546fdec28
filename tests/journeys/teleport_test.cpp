/*
 * Plays both ends of one teleporter, warping the creature into a doorway and judging the result by
 * where it then stands and by the end's state. The first test crosses over, tries to return too
 * early, then returns in time. The second starts one level lower, where the door is inactive and
 * the creature has to stay on its side.
 */
#include "game/mainquest/teleport/building_teleporter.h"

#include "support/deep_sea_test.h"

namespace zarv {
namespace {

class Teleport : public DeepSeaTest {
protected:
    static BuildingTeleporter& End(std::string_view name) {
        for (BuildingTeleporter* end : FindAllInScenes<BuildingTeleporter>(Search::IncludeInactive)) {
            if (end->GetObject().Name() == name) return *end;
        }
        throw std::runtime_error("no such teleporter");
    }
    static Vec3 Door(std::string_view name) { return End(name).GetTransform().FindChild("Door")->Position(); }
    static Vec3 Agent() { return PlayerController::GetAgentPosition(); }
};

TEST_F(Teleport, CarriesTheCreatureBothWaysButNotStraightBack) {
    StartInTheDeepSea(13);
    const Vec3 trenchExit = End("TrenchEnd").TeleportPoint();
    WarpTo(Door("HearthEnd"));
    EXPECT_EQ(End("HearthEnd").State(), TeleporterState::InUse);
    Wait(3);
    EXPECT_LT(FlatDistance(Agent(), trenchExit), 0.3f);
    EXPECT_TRUE(PlayerController::PlayerNavMeshAgent()->Enabled());
    EXPECT_EQ(End("HearthEnd").State(), TeleporterState::Available);

    // Back in at once: both ends rest for five seconds from the start of the last teleport.
    WarpTo(Door("TrenchEnd"));
    Wait(1);
    EXPECT_LT(FlatDistance(Agent(), Door("TrenchEnd")), 1.f);
    // Steps out of the doorway so that the next warp enters it anew. The waits of 3, 1 and 1
    // seconds cover the five-second rest.
    WarpTo(trenchExit);
    Wait(1);

    WarpTo(Door("TrenchEnd"));
    Wait(3);
    EXPECT_LT(FlatDistance(Agent(), End("HearthEnd").TeleportPoint()), 0.3f);
    // Three entries but two crossings: the refused one must log nothing.
    EXPECT_THAT(Analytics("teleportation_started"), testing::SizeIs(2));
    EXPECT_THAT(Analytics("teleportation_ended"), testing::SizeIs(2));
}

TEST_F(Teleport, StaysInTheFloorBelowItsLevel) {
    StartInTheDeepSea(12);
    EXPECT_FALSE(End("HearthEnd").GetTransform().FindChild("Door")->GetObject().ActiveSelf());
    WarpTo(End("HearthEnd").GetTransform().Position() + Vec3(0, 0, -1));
    Wait(3);
    EXPECT_EQ(End("HearthEnd").State(), TeleporterState::Available);
    EXPECT_GT(FlatDistance(Agent(), End("TrenchEnd").TeleportPoint()), 50.f);
}

}  // namespace
}  // namespace zarv
