/*
 * Watches tentacles find, claim, hold, eat and release prey around a player in the lagoon. Dummy
 * prey is placed at chosen offsets with chosen traits, and the game then runs until a tentacle
 * holds it or a short time has passed. Claims are shared between tentacles, so two do not go for
 * the same prey, and a claim can outlast the hold. Stat changes and market purchases reshape the
 * creature while it is live.
 */
#include "game/app/events/economy_events.h"
#include "game/app/events/player_events.h"
#include "game/app/events/r_event_handler.h"
#include "game/app/streaming/addressable_loader.h"
#include "game/app/streaming/addressable_scene_object.h"
#include "game/economy/market/b_market_bus_system.h"
#include "game/economy/market/black_market_manager.h"
#include "game/player/camera/camera_zoom_controller.h"
#include "game/player/tentacles/tentacle_detector.h"
#include "support/player_test.h"

namespace zarv {
namespace {

class TentaclesTest : public PlayerTest {
protected:
    // With one tentacle, a radius of 4 and 10 units of stomach, a test sees which single prey is
    // chosen and why the others are not.
    TentaclesTest() {
        StartInLagoon();
        SetStat(StatName::CatchingRadius, 4);
        SetStat(StatName::CatchingTentacles, 1);
        SetStat(StatName::CargoCapacity, 10);
    }

    bool IsCaught(DummyPrey& prey) {
        // Returns as soon as a tentacle holds the prey, or false after a second without that. A
        // false result therefore costs the full second of game time.
        return game->RunUntil([&] { return static_cast<bool>(prey.holder); }, 1);
    }

    const ICatchable* TargetOf(int tentacle) { return Tentacle(tentacle).tentacleLocalData.currentTarget.Get(); }

    void BuyGhostTentacles(int count) {
        const auto upgrade = BlackMarketUpgradeType::GhostTentacleCount;
        // The level is stored before the purchase is announced, so that listeners who look it up
        // find the new count.
        BlackMarketManager::SetUpgradeDetails(upgrade, {.type = upgrade, .currentUpgradeLevel = count});
        BMarketBusSystem::OnBlackMarketUpgradePurchased.Invoke(upgrade);
    }
};

TEST_F(TentaclesTest, ReachesPreyAllRoundAndAtTheEdgeOfItsRadius) {
    for (const float radius : {3.f, 7.5f}) {
        SetStat(StatName::CatchingRadius, radius);
        for (const float angle : {0.f, 105.f, 180.f, 255.f}) {
            // The prey sits 0.2 inside the radius, at 2.8 and then 7.3. Destroying it after its
            // turn keeps it from occupying the only tentacle in the next round.
            DummyPrey& prey = Prey(AngleAxis(angle, kUp) * kForward * (radius - 0.2f));
            EXPECT_TRUE(IsCaught(prey)) << radius << " " << angle;
            Destroy(prey.GetObject());
        }
    }
}

TEST_F(TentaclesTest, ACatchIsStartedOnceAndEndsASecondAfterTheEating) {
    DummyPrey& prey = Prey({2, 0, 1});
    ASSERT_TRUE(IsCaught(prey));
    Wait(1);
    EXPECT_EQ(prey.timesCaught, 1);
    EXPECT_TRUE(Part("ReachRing").ActiveSelf());

    // Made uncatchable before the eating ends, or the freed tentacle could take the same prey
    // again and would not be idle.
    prey.catchable = false;
    prey.holder->EnemyEatFeedback();
    Wait(0.9);
    EXPECT_EQ(Tentacle(0).State(), TentacleState::Eat);
    Wait(0.2);
    EXPECT_EQ(Tentacle(0).State(), TentacleState::Idle);
    EXPECT_EQ(prey.timesReleased, 1);
    // The ring outlasts the catch: it is still on when the tentacle turns idle, and off a second
    // later.
    EXPECT_TRUE(Part("ReachRing").ActiveSelf());
    Wait(1);
    EXPECT_FALSE(Part("ReachRing").ActiveSelf());
}

TEST_F(TentaclesTest, TakesTheNearestOrdinaryPreyThatNoOtherHasClaimed) {
    SetStat(StatName::CatchingTentacles, 4);
    // The dead, the uncatchable and the one that needs crab claws are all nearer than the ordinary
    // prey, yet they are passed over and block nothing.
    Prey({1, 0, 0}).alive = false;
    Prey({0, 0, 1}).catchable = false;
    Prey({-1, 0, 0}).weapons = CatchType::CrabClaws;
    DummyPrey& special = Prey({0, 0, -1});
    special.special = true;
    DummyPrey& far = Prey({3, 0, 0});
    DummyPrey& near = Prey({0, 0, 2});
    Wait(0.08);
    // The ordinary prey goes first by distance, 2 before 3. The special one comes after both
    // although it is just 1 away, and the fourth tentacle finds nothing left.
    EXPECT_THAT((std::array{TargetOf(0), TargetOf(1), TargetOf(2), TargetOf(3)}),
                testing::ElementsAre(&near, &far, &special, nullptr));
}

TEST_F(TentaclesTest, NearestPreyThatCannotBeTakenShieldsTheRest) {
    int refusals = 0;
    // Adds one just for events whose flag is true, which is expected here because 11 units exceed
    // the whole stomach of 10.
    EventManager::Economy::OnNoSpace.Add(&Player(), [&](bool needsUpgrade) { refusals += needsUpgrade; });
    DummyPrey& nearest = Prey({1.5f, 0, 0});
    Prey({3, 0, 0});
    nearest.capacity = 11;
    // The prey at 3 would fit and is in reach, but the tentacle does not turn to it while the
    // nearer one is refused.
    Wait(0.5);
    EXPECT_EQ(TargetOf(0), nullptr);
    EXPECT_GT(refusals, 0);

    // It now fits but asks for a ghost tentacle, so the reason for refusal changes and the outcome
    // does not.
    nearest.capacity = 1;
    nearest.type = TentacleType::GhostTentacle;
    Wait(0.5);
    EXPECT_EQ(TargetOf(0), nullptr);

    BuyGhostTentacles(99);
    EXPECT_TRUE(IsCaught(nearest));
    EXPECT_TRUE(Part("GhostLight").ActiveSelf());
}

TEST_F(TentaclesTest, RefusedPreyStaysClaimedUntilItLeaves) {
    DummyPrey& tooStrong = Prey({2, 0, 0});
    ASSERT_TRUE(IsCaught(tooStrong));
    // The tentacle goes idle, but the claim stays and keeps it from taking the other prey.
    // Dropping the claim at once would let it grab the same prey again and again.
    tooStrong.holder->EnemyOverLevelFeedback();
    DummyPrey& other = Prey({0, 0, 3});
    EXPECT_FALSE(IsCaught(other));
    EXPECT_EQ(Tentacle(0).State(), TentacleState::Idle);
    EXPECT_TRUE(TentacleDetector::IsTargetHasTentacle(tooStrong));

    // At 9 the prey is outside the radius of 4, which ends the claim and frees the tentacle for
    // the other one.
    tooStrong.GetTransform().SetPosition(kLagoon + Vec3(9, 0, 0));
    EXPECT_TRUE(IsCaught(other));
    EXPECT_EQ(tooStrong.timesCaught, 1);
}

TEST_F(TentaclesTest, LetsGoWhenTheCatchCannotGoOn) {
    // The player's death has to stay last, since the catch at the start of a later round would
    // need a living player. The others change a held prey, so they show that reach, life and space
    // are checked during the hold as well as before it.
    const std::pair<const char*, std::function<void(DummyPrey&)>> endings[] = {
        {"escaped", [](DummyPrey& prey) { prey.GetTransform().SetPosition(kLagoon + Vec3(6, 0, 0)); }},
        {"died", [](DummyPrey& prey) { prey.alive = false; }},
        {"outgrew the stomach", [](DummyPrey& prey) { prey.capacity = 11; }},
        {"killed the player",
         [](DummyPrey&) { REventHandler::PlayerActions::OnDamagePlayer.Invoke(1e6f, EnemyType::Bass, false); }}};
    for (const auto& [name, end] : endings) {
        DummyPrey& prey = Prey({2, 0, 0});
        ASSERT_TRUE(IsCaught(prey)) << name;
        end(prey);
        Wait(0.08);
        EXPECT_EQ(prey.timesReleased, 1) << name;
        EXPECT_EQ(Tentacle(0).State(), TentacleState::Idle) << name;
        // The list of claims is shared, so an entry left behind would still count in the next
        // round.
        EXPECT_THAT(*TentacleLocalData::allTargets, testing::IsEmpty()) << name;
        Destroy(prey.GetObject());
    }
}

TEST_F(TentaclesTest, TheAreaOfHeldPreyStaysLoadedUntilTheEating) {
    AddressableLoader& area = Trigger({0, 0, 0}).Add<AddressableLoader>();
    auto& stock = area.GetObject().Add<AddressableSceneObject>();
    stock.reference = Template("effects/bubble");
    stock.count = 1;
    Wait(0.1);
    FindInScenes<CameraZoomController>()->CalculateZoom();
    ASSERT_TRUE(game->RunUntil([&] { return area.LoadingState() == AssetLoadingState::Loaded; }, 2));
    DummyPrey& prey = Prey({2, 0, 0});
    prey.loader = area;
    ASSERT_TRUE(IsCaught(prey));
    // Carries the loader far from the player. Past its delay it would unload, but the held prey
    // that refers to it keeps it loaded.
    area.GetTransform().SetPosition(kLagoon + Vec3(0, 0, 500));
    Wait(area.Delay() + 2);
    EXPECT_EQ(area.LoadingState(), AssetLoadingState::Loaded);

    prey.catchable = false;
    prey.holder->EnemyEatFeedback();
    // Once the prey is eaten nothing holds the area back, and the same wait is now enough to
    // unload it.
    Wait(area.Delay() + 2);
    EXPECT_EQ(area.LoadingState(), AssetLoadingState::None);
}

TEST_F(TentaclesTest, UpgradesShapeTheCreature) {
    const auto& tentacles = Parts().tentacles->Tentacles();
    const auto shown = [&] {
        return std::ranges::count_if(tentacles, [](const auto& each) { return each->GetObject().ActiveInHierarchy(); });
    };
    SetStat(StatName::CatchingTentacles, 3);
    EXPECT_EQ(shown(), 3);
    SetStat(StatName::CatchingTentacles, 99);
    // A count of 99 is cut to what exists, less one tentacle that stays hidden.
    EXPECT_EQ(shown(), std::ssize(tentacles) - 1);

    SetStat(StatName::CatchingRadius, 11);
    EXPECT_FLOAT_EQ(Part("Body").GetTransform().LocalScale().x, 1.3f);
    EXPECT_FLOAT_EQ(tentacles.back()->GetTransform().LocalScale().x, 2.6f);
    EXPECT_FLOAT_EQ(tentacles.back()->tentacleLocalData.detectorRadius, 11);

    BuyGhostTentacles(2);
    // Two ghosts reach index 1 and stop before index 2.
    EXPECT_TRUE(Tentacle(1).Holds(TentacleType::GhostTentacle));
    EXPECT_FALSE(Tentacle(2).Holds(TentacleType::GhostTentacle));

    // A saved level may promise more ghosts than there are tentacles.
    BuyGhostTentacles(std::ssize(tentacles) + 5);
    for (const auto& tentacle : tentacles) EXPECT_TRUE(tentacle->Holds(TentacleType::GhostTentacle));
}

TEST_F(TentaclesTest, TheSkinIsHeldToThoseThatExist) {
    // Starts at a number that is no skin, so a change that was not announced cannot pass for one.
    int announced = -1;
    EventManager::Player::OnSkinChanged.Add(&Player(), [&](int skin) { announced = skin; });
    Parts().playerGraphic->ChangeSkinToLevel(40);
    // Level 40 is held to index 4, and -1 to index 0. The objects are numbered from 1, so index 4
    // shows Skin5.
    EXPECT_EQ(announced, 4);
    EXPECT_TRUE(Part("Skin5").ActiveSelf());
    EXPECT_FALSE(Part("Skin1").ActiveSelf());
    EXPECT_GT(Tentacle(0).Require<Renderer>().GetMaterial().recolor.a, 0);

    Parts().playerGraphic->ChangeSkinToLevel(-1);
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(Part("Skin5").ActiveSelf());
}

}  // namespace
}  // namespace zarv
