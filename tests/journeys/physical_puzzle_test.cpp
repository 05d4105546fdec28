#include "driver/autoplayer/autoplayer.h"
#include "driver/autoplayer/puzzler.h"
#include "engine/animation/idle_motion.h"
#include "engine/physics/rigid_body.h"
#include "game/economy/experience/experience_manager.h"
#include "game/enemies/bosses/crab_boss_controller.h"
#include "game/enemies/bosses/enemy_spawner_collection.h"
#include "game/enemies/core/enemy_local_data.h"
#include "game/persistence/repositories/r_data_puzzle.h"
#include "game/player/controller/player_event_bus.h"
#include "game/puzzles/core/puzzle.h"
#include "game/puzzles/pieces/puzzle_piece_base.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

/// The physical puzzle in the Glowworm Caves: nine balls, one at a time, which the creature pushes into a basin. It
/// opens at level 9, two minutes between balls, and its table gives the crab boss two prizes.
class PhysicalPuzzleJourney : public DeepSeaTest {
protected:
    static constexpr double kInterval = 120;

    static PhysicalPuzzle& Puzzle() { return *FindInScenes<PhysicalPuzzle>(Search::IncludeInactive); }
    static Transform& Site() { return *Puzzle().GetTransform().Parent(); }
    /// Below the site, such as "Board/Sockets/S0/Lid".
    static Transform& Part(std::string_view path) {
        Transform* found = Site().FindChild(path);
        if (!found) throw std::runtime_error(fmt::format("the site has no {}", path));
        return *found;
    }
    static bool Shows(std::string_view path) { return Part(path).GetObject().ActiveInHierarchy(); }

    /// The balls that still roll.
    static std::vector<PuzzlePiecePhysical*> LooseBalls() {
        std::vector<PuzzlePiecePhysical*> loose;
        for (PuzzlePiecePhysical* ball : FindAllInScenes<PuzzlePiecePhysical>()) {
            if (!IsSeated(*ball)) loose.push_back(ball);
        }
        return loose;
    }
    static bool IsSeated(const PuzzlePiecePhysical& ball) {
        return ball.GetObject().Require<RigidBody>().IsKinematic();
    }
    static int SeatedBalls() {
        return static_cast<int>(FindAllInScenes<PuzzlePiecePhysical>().size() - LooseBalls().size());
    }

    /// Swims into the ball from its far side, toward the basin, again and again until the basin has it, or that many
    /// times when something holds it back.
    void PushIntoTheBasin(PuzzlePiecePhysical& ball, int pushes = 0) {
        const Ref<Component> held = ball;
        const Vec3 basin = Site().Position();
        for (int push = 0; push < (pushes > 0 ? pushes : 40) && held && !IsSeated(ball); ++push) {
            const Vec3 at = Flat(ball.GetTransform().Position());
            const Vec3 ahead = Normalized(Flat(basin) - at);
            const float swimHeight = PlayerController::GetAgentPosition().y;
            for (float along = -3.5f; along < 0; along += 0.25f) {
                PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(at + ahead * along + kUp * swimHeight);
                Wait(0.05);
            }
            Wait(0.5);
        }
        ASSERT_TRUE(held);
        if (pushes == 0) EXPECT_TRUE(game->RunUntil([&] { return IsSeated(ball); }, 3)) << "the basin takes the ball";
    }

    void SavePuzzle(PuzzleState state, int seated) {
        Resolver& resolver = FindInScenes<LifetimeScope>()->GetResolver();
        resolver.Resolve<RDataPuzzle>().SetPhysicalPuzzleRData({{.state = state, .droppedPieceCount = seated}});
    }
};

TEST_F(PhysicalPuzzleJourney, ABallPushedIntoTheBasinTakesItsSocketAndTheNextComesAfterTheInterval) {
    StartInTheDeepSea(8);
    ASSERT_EQ(Puzzle().State(), PuzzleState::InProgress);
    ASSERT_TRUE(game->RunUntil([] { return LooseBalls().size() == 1; }, 5));
    PuzzlePiecePhysical& ball = *LooseBalls().front();
    EXPECT_EQ(ball.GetPuzzlePieceSlotOrder(), 0);
    EXPECT_TRUE(Shows("Board/Sockets/S0/Lid"));

    PushIntoTheBasin(ball);
    ASSERT_TRUE(game->RunUntil([] { return Puzzle().DroppedPieceCount() == 1; }, 3));
    EXPECT_EQ(ball.GetTransform().Parent(), &Part("Board/Seats/Seat0")) << "it rolls to its own socket";
    EXPECT_LT(glm::distance(ball.GetTransform().Position(), Part("Board/Seats/Seat0").Position()), 0.01f);
    EXPECT_TRUE(Shows("Board/Sockets/S0/Open"));
    EXPECT_TRUE(Shows("Board/Sockets/S0/Glow"));
    EXPECT_FALSE(Shows("Board/Sockets/S0/Lid"));
    EXPECT_FALSE(Shows("Board/Sockets/S0/Rim"));
    EXPECT_TRUE(Shows("Board/Sockets/S1/Lid")) << "the next socket waits";

    Wait(kInterval - 15);
    EXPECT_TRUE(LooseBalls().empty());
    ASSERT_TRUE(game->RunUntil([] { return LooseBalls().size() == 1; }, 30));
    EXPECT_EQ(LooseBalls().front()->GetPuzzlePieceSlotOrder(), 1);
}

// On this draw of the sea the exchanger's trade and a cooler call the creature away from the ball at once, and the
// seismometer's quest after them: it has to come back for the ball.
TEST_F(PhysicalPuzzleJourney, TheAutoplayerGoesRoundABallAndSwimsItIntoTheBasinByTouch) {
    StartInTheDeepSea(8);
    ASSERT_TRUE(game->RunUntil([] { return LooseBalls().size() == 1; }, 5));
    // On the basin's side of the ball, so that it has to go round it first.
    const Vec3 ball = Flat(LooseBalls().front()->GetTransform().Position());
    WarpTo(ball + Normalized(Flat(Site().Position()) - ball) * 4.0f + kUp * PlayerController::GetAgentPosition().y);
    Autoplayer player(*game);
    EXPECT_TRUE(player.Play(3 * 60, [] { return Puzzle().DroppedPieceCount() == 1; }).reached) << player.LastDeed();
}

// From the dock, far out of sight of the caves, it goes for the ball that is out between hunts, as it does for a
// jigsaw's piece.
TEST_F(PhysicalPuzzleJourney, TheAutoplayerComesFromAfarForABallThatIsOut) {
    StartInTheDeepSea(8);
    ASSERT_TRUE(game->RunUntil([] { return LooseBalls().size() == 1; }, 5));
    ASSERT_GT(FlatDistance(PlayerController::GetAgentPosition(), LooseBalls().front()->GetTransform().Position()),
              Puzzler::kInSight);
    Autoplayer player(*game);
    // Passing by on its other errands brought it to the ball some nine minutes in.
    EXPECT_TRUE(player.Play(3 * 60, [] { return Puzzle().DroppedPieceCount() == 1; }).reached) << player.LastDeed();
}

// A ball left where it came out stays there; one shoved against a rock short of the basin and pushed on in vain drifts
// back to its place once it has been away long enough, and from there it can be pushed in.
TEST_F(PhysicalPuzzleJourney, ABallWedgedShortOfTheBasinDriftsBackToWhereItCameOut) {
    StartInTheDeepSea(8);
    ASSERT_TRUE(game->RunUntil([] { return LooseBalls().size() == 1; }, 5));
    PuzzlePiecePhysical& ball = *LooseBalls().front();
    const Ref<Component> held = ball;
    const Vec3 home = ball.GetTransform().Position();
    Wait(ball.ReturnSeconds() + 10);
    EXPECT_LT(glm::distance(ball.GetTransform().Position(), home), 0.01f) << "a ball at its place stays there";

    const Vec3 ahead = Normalized(Flat(Site().Position() - home));
    ball.GetTransform().SetPosition(home + ahead * 3.0f);
    // Across the way in, wider than the ball can be pushed round and thicker than a push can carry it through.
    BoxCollider& rock = Object::Create("Rock").Add<BoxCollider>([](BoxCollider& box) { box.SetSize(Vec3(16, 20, 4)); });
    rock.GetTransform().SetPosition(home + ahead * 6.0f);
    rock.GetTransform().SetRotation(LookRotation(ahead));
    PushIntoTheBasin(ball, 20);
    ASSERT_TRUE(held);
    ASSERT_FALSE(IsSeated(ball));
    EXPECT_GT(glm::distance(ball.GetTransform().Position(), home), PuzzlePiecePhysical::kAtHome) << "the rock holds it";

    ASSERT_TRUE(game->RunUntil([&] { return !held || ball.IsReturning(); }, ball.ReturnSeconds()));
    ASSERT_TRUE(game->RunUntil([&] { return !held || !ball.IsReturning(); }, 5));
    ASSERT_TRUE(held);
    EXPECT_LT(glm::distance(ball.GetTransform().Position(), home), 0.01f);
    EXPECT_FALSE(IsSeated(ball)) << "it rolls again";
    EXPECT_EQ(Puzzle().DroppedPieceCount(), 0);

    Destroy(rock.GetObject());
    PushIntoTheBasin(ball);
    EXPECT_TRUE(game->RunUntil([] { return Puzzle().DroppedPieceCount() == 1; }, 3));
}

TEST_F(PhysicalPuzzleJourney, AfterAKillTheBasinPutsBackItsSeatedBallsAndTheirSocketsStayOpen) {
    StartInTheDeepSea(8);
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_TRUE(game->RunUntil([] { return LooseBalls().size() == 1; }, kInterval + 15)) << slot;
        PushIntoTheBasin(*LooseBalls().front());
        ASSERT_TRUE(game->RunUntil([&] { return Puzzle().DroppedPieceCount() == slot + 1; }, 3)) << slot;
    }
    ASSERT_TRUE(game->RunUntil([] { return LooseBalls().size() == 1; }, kInterval + 15));

    KillAndStart(0);
    Wait(1);
    EXPECT_EQ(Puzzle().DroppedPieceCount(), 4);
    EXPECT_EQ(SeatedBalls(), 4);
    for (int slot = 0; slot < 9; ++slot) {
        const std::string socket = fmt::format("Board/Sockets/S{}/", slot);
        EXPECT_EQ(Shows(socket + "Open"), slot < 4) << slot;
        EXPECT_EQ(Shows(socket + "Lid"), slot >= 4) << slot;
        if (slot < 4) EXPECT_NE(Part(fmt::format("Board/Seats/Seat{}", slot)).ChildCount(), 0) << slot;
    }
    ASSERT_EQ(LooseBalls().size(), 1u) << "the ball that was out is laid out again";
    EXPECT_EQ(LooseBalls().front()->GetPuzzlePieceSlotOrder(), 4);
}

TEST_F(PhysicalPuzzleJourney, TheEarlyBallStandsOnlyTheLevelBeforeThePuzzleOpens) {
    const auto teaser = [] {
        for (IdleMotion* motion : FindAllInScenes<IdleMotion>()) {
            const Transform* root = motion->GetTransform().Parent();
            if (root && root->GetObject().Name() == "TeaserBall") return root;
        }
        return static_cast<const Transform*>(nullptr);
    };
    StartInTheDeepSea(7);
    EXPECT_NE(teaser(), nullptr) << "level 8 shows it";
    EXPECT_FALSE(Shows("Board"));

    ExperienceManager::Gain(1e7f, false);
    Wait(1);
    DismissScreens();
    ASSERT_GE(ExperienceManager::GetShowingLevel(), 9);
    EXPECT_EQ(teaser(), nullptr);
    EXPECT_TRUE(Shows("Board"));
    EXPECT_EQ(Puzzle().State(), PuzzleState::InProgress);
}

TEST_F(PhysicalPuzzleJourney, TheCrabBossCarriesTwoPrizesDrawnFromThePuzzlesTable) {
    StartInTheDeepSea(15);
    WarpTo(FindInScenes<CrabBossController>()->GetTransform().Position() + Vec3(0, 0, -14));
    const auto boss = [] {
        const SpawnerSystem* lair = EnemySpawnerCollection::GetSpawnerSystemByEnemyName(EnemyType::CrabBoss);
        const std::vector<Ref<IEnemy>> members =
            lair ? lair->enemyContainer.GetActiveEnemies() : std::vector<Ref<IEnemy>>();
        return members.empty() ? nullptr : members.front().Get();
    };
    ASSERT_TRUE(game->RunUntil([&] { return boss() != nullptr; }, 30));
    Wait(1);
    const std::vector<CurrencyAmount>& drops = boss()->GetLocalData().drops;
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_NE(drops[0].currencyType, drops[1].currencyType) << "a row is drawn once";
    for (const CurrencyAmount& drop : drops) {
        EXPECT_THAT(drop.currencyType,
                    testing::AnyOf(CurrencyType::c_pearl, CurrencyType::c_fishbone, CurrencyType::c_shell_blue));
    }
}

}  // namespace
}  // namespace zarv
