/*
 * Plays the whole game around a single spawner area and counts what swims in it. The fixture
 * writes a one-level scene into a temporary content folder, starts the game on it, moves the hero
 * by position events and reads the state back from the live scene objects. Swarm builds on it for
 * exploding minions and starts its game in the constructor, so its tests begin with the game
 * running. The last two tests use the shipped levels instead and check their areas as data.
 */
#include "engine/camera/camera.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/object_pool.h"
#include "game/app/events/player_events.h"
#include "game/app/events/r_event_handler.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/enemies/spawning/kamikaze/enemy_kamikaze.h"
#include "game/enemies/spawning/kamikaze/enemy_kamikaze_spawner.h"
#include "game/enemies/spawning/spawner_activity.h"
#include "game/mainquest/rocket/module_kinds.h"
#include "game/player/controller/player_event_bus.h"
#include "support/player_test.h"

namespace zarv {

namespace {

/// The shipped game, with open water for its first sea and one area in it.
class Spawning : public PlayerTest {
protected:
    // 120 north of the area, where the tests expect its contents to be unloaded.
    static constexpr Vec3 kFarAway{0, 0, 120};

    // The written folder comes first, so that its Level1.json is used for the first level, while
    // templates such as areas/standard still come from the shipped content.
    Spawning() { options.contentFolders = {sea.Path(), Application::ShippedContentFolder()}; }

    /// The area lies at the origin, and the hero starts that far south of it.
    void StartWith(std::string_view area, float distance) {
        // Doubled braces are literal ones for fmt; the two single pairs take the start's z and the
        // area's JSON. A distance of 20 puts Start at z = -20. The scene has to be on disk before
        // Start() loads it.
        sea.Write("scenes/Level1.json", fmt::format(R"({{"objects": [{{"name": "Level1",
            "components": {{
                "Level": {{"playerStartPosition": "Start", "playerTutorialStartPosition": "Start"}},
                "NavigationGround": {{"areas": [{{"box": [0, 0], "size": [40, 300]}}]}}}},
            "children": [{{"name": "Start", "position": [0, 0, {}]}}, {}]}}]}})",
                                                    -distance, area));
        Start();
    }

    // Looked up anew at each call, because a restart replaces the scene and a kept reference would
    // dangle. Needs a running game.
    static SpawnerSystem& Area() { return *Ref(FindInScenes<SpawnerSystem>()); }
    // Counts active fish alone: the search skips inactive objects unless told otherwise.
    static int Swimming() { return static_cast<int>(Area().FindAllInChildren<IEnemy>().size()); }

    // The step after the event lets the game act on the new position before the caller looks at
    // anything.
    void Teleport(Vec3 position) {
        PlayerEventBus::Navigation::OnPlayerPositionChange.Invoke(position);
        game->Step();
    }

    // Jumps onto a random fish up to ten times and gives each try three seconds for the condition,
    // so about 30 seconds in all. With no fish left it just waits, which suits conditions such as
    // "all are eaten".
    bool HuntUntil(const std::function<bool()>& condition) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (const IEnemy* prey = Area().enemyContainer.GetRandomEnemy()) Teleport(prey->GetTransform().Position());
            if (game->RunUntil(condition, 3)) return true;
        }
        return false;
    }

    TemporaryFolder sea;
};

// The hero starts 110 away with the area unloaded and swims north. The 12 fish must exist by the
// moment the rim shows, or the player would see them pop up.
TEST_F(Spawning, TheFishAreThereBeforeTheirAreaComesIntoView) {
    StartWith(R"({"extends": "areas/standard", "with": {"count": 12, "radius": 8}})", 110);
    SetStat(StatName::MoveSpeed, 10);
    ASSERT_FALSE(Area().GetSpawnerActivity()->IsLoaded());

    Push({0, 1});
    // With a radius of 8, the southern rim is at z = -8, the first part that a hero coming from
    // the south sees. A viewport height under 1 means that it has passed below the top edge of the
    // picture.
    const auto isEdgeInView = [] { return Camera::Main()->WorldToViewportPoint({0, 0, -8}).y < 1; };
    ASSERT_TRUE(game->RunUntil(isEdgeInView, 30));
    EXPECT_EQ(Swimming(), 12);
}

// Checks for both strategies that the time spent closed counts towards the respawn, one fish per
// 600 seconds.
TEST_F(Spawning, EatenFishComeBackWhileTheGameIsClosed) {
    for (const char* strategy : {"standard", "timer"}) {
        SCOPED_TRACE(strategy);
        // The first letter's character code serves as the id, 115 for "standard" and 116 for
        // "timer", so that the second round does not meet the state saved for the first.
        StartWith(fmt::format(R"({{"extends": "areas/{}", "with": {{"id": {}, "count": 2, "respawn": 600}}}})",
                              strategy, int{*strategy}),
                  20);
        ASSERT_TRUE(HuntUntil([] { return Area().GetActiveEnemyCount() == 0; }));
        // Away from the area, so that the hero cannot eat a returning fish before it is counted.
        Teleport({0, 0, -20});

        // The closures add up: 10 seconds bring nothing, 610 bring one fish, and a further day
        // brings the second but no more than the area's count of 2.
        for (const auto& [secondsClosed, count] : {std::pair{10, 0}, {600, 1}, {86400, 2}}) {
            Restart(secondsClosed);
            EXPECT_EQ(Swimming(), count) << secondsClosed;
        }
        game.reset();
    }
}

TEST_F(Spawning, AnAreaThatIsLeftWhileATentacleHoldsItsFishStreamsAwayAndComesBackWhole) {
    StartWith(R"({"extends": "areas/standard", "with": {"count": 3, "respawn": 5}})", 20);
    // Both rounds share one game, so the second also shows that the area was left in working order
    // by the first.
    for (const TentacleState moment : {TentacleState::Attack, TentacleState::Eat}) {
        SCOPED_TRACE(EnumName(moment));
        ASSERT_TRUE(HuntUntil([&] { return Tentacle(0).State() == moment; }));

        Teleport(kFarAway);
        ASSERT_TRUE(game->RunUntil([] { return !Area().GetSpawnerActivity()->IsLoaded(); }, 90));
        // One more step lets the tentacle notice that its prey is gone.
        game->Step();
        EXPECT_EQ(Tentacle(0).State(), TentacleState::Idle);
        // Inactive objects are searched too: a fish left behind, merely switched off, would fail
        // here.
        EXPECT_EQ(FindInScenes<IEnemy>(Search::IncludeInactive), nullptr);

        Teleport({0, 0, -20});
        Wait(3);
        EXPECT_EQ(Swimming(), 3);
    }
}

// Follows one purchase: one bone short, the offer closing and opening again, the payment, and the
// area still owned after a restart.
TEST_F(Spawning, AUnitAreaIsBoughtOnceByTouch) {
    StartWith(R"({"extends": "areas/unit", "with": {"count": 4, "price": 1500}})", 14);
    EXPECT_FALSE(OnScreen("1.50k"));
    // One short of the price of 1500, so the offer shows, but its button must not react.
    EconomyManager::IncreaseCurrency(CurrencyType::c_fishbone, 1499, "test");
    Teleport({0, 0, -2});
    Wait(2);
    ASSERT_TRUE(OnScreen("1.50k"));
    EXPECT_FALSE(OnScreen("Buy")->pressable);
    EXPECT_EQ(Swimming(), 0);
    Teleport({0, 0, -20});
    Wait(2);
    EXPECT_FALSE(OnScreen("1.50k")) << "the offer closes behind the player";
    Teleport({0, 0, -2});
    Wait(2);
    ASSERT_TRUE(OnScreen("1.50k"));

    // 1499 + 2 = 1501, so exactly 1 is left if the price is taken once.
    EconomyManager::IncreaseCurrency(CurrencyType::c_fishbone, 2, "test");
    Press("Buy");
    EXPECT_EQ(Swimming(), 4);
    EXPECT_EQ(EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone), 1);
    EXPECT_FALSE(OnScreen("1.50k"));

    Teleport({0, 0, -20});
    Restart();
    EXPECT_EQ(Swimming(), 4);
}

// Keeps the amount of each hit on the player, whatever enemy type the event names, so that tests
// can compare both number and damage.
class Swarm : public Spawning {
protected:
    Swarm() {
        StartWith(R"({"extends": "areas/kamikaze_swarm", "with": {"count": 3, "radius": 2, "damage": 7}})", 15);
        REventHandler::PlayerActions::OnDamagePlayer.Add(
            &listener, [this](float damage, EnemyType, bool) { hits.push_back(damage); });
    }

    // Calls the spawner directly, so that each test decides when a swarm sets out.
    static void Release() {
        EnemyKamikazeSpawner& spawner = *FindInScenes<EnemyKamikazeSpawner>();
        spawner.AsyncSpawn(spawner.GetTransform());
    }

    // Leaves out minions that have exploded and wait, inactive, to be used again.
    static std::size_t Minions() { return FindAllInScenes<EnemyKamikaze>().size(); }

    Tracked listener;
    std::vector<float> hits;
};

// The minions leave one after another: two of the three are out after 0.25 seconds, and none has
// hit yet a second later. The second round starts with the 3 hits of the first and ends with 6,
// all of 7 damage.
TEST_F(Swarm, EachMinionExplodesOnceOnThePlayerAndIsUsedAgain) {
    for (const std::size_t hitsSoFar : {0, 3}) {
        Release();
        Wait(0.25);
        EXPECT_EQ(Minions(), 2);
        Wait(1);
        EXPECT_EQ(hits.size(), hitsSoFar);
        ASSERT_TRUE(game->RunUntil([] { return Minions() == 0; }, 10));
        EXPECT_EQ(hits, std::vector<float>(hitsSoFar + 3, 7));
    }
    // Two swarms of three made six flights with three objects, so the second swarm reused the
    // first one's.
    EXPECT_EQ(FindAllInScenes<EnemyKamikaze>(Search::IncludeInactive).size(), 3);
}

// All three are out before their target is swapped for a decoy, which is then destroyed. They must
// explode at once instead of following a dead target, and the player still takes three hits.
TEST_F(Swarm, AMinionWhoseTargetIsGoneExplodesWhereItIs) {
    Release();
    Wait(1);
    ASSERT_EQ(Minions(), 3);
    Object& decoy = Trigger({0, 0, 30});
    for (EnemyKamikaze* minion : FindAllInScenes<EnemyKamikaze>()) minion->target = decoy.GetTransform();
    Destroy(decoy);
    Wait(0.2);
    EXPECT_EQ(Minions(), 0);
    EXPECT_EQ(hits.size(), 3);
}

TEST_F(Swarm, ItEndsWithThePlayerOrItsSpawner) {
    Release();
    Wait(0.7);
    EventManager::Player::OnPlayerDead.Invoke();
    Wait(1);
    // The repeated event must not make a minion count twice: the hits stay at three.
    EventManager::Player::OnPlayerDead.Invoke();
    EXPECT_EQ(Minions(), 0);
    EXPECT_EQ(hits.size(), 3);

    Release();
    Wait(0.15);
    // After 0.15 seconds just one minion has left. Switching the spawner off sets that one off, 3
    // + 1 = 4 hits, and holds back the other two.
    FindInScenes<EnemyKamikazeSpawner>()->GetObject().SetActive(false);
    Wait(1);
    EXPECT_EQ(hits.size(), 4);
    EXPECT_EQ(FindInScenes<EnemyKamikazeSpawner>(Search::IncludeInactive)->GetTransform().ChildCount(), 0);
}

TEST_F(Journey, EveryKindAndEveryWayOfComingBackHasAPlaceInTheCoralSea) {
    Start();
    std::set<EnemyType> kinds;
    std::set<SpawnerType> strategies;
    for (const SpawnerSystem* area : FindAllInScenes<SpawnerSystem>()) {
        kinds.insert(area->GetEnemyType());
        strategies.insert(area->spawnerType);
    }
    // The rocket's panels put theirs in the docks one sub-quest at a time.
    constexpr int kMostSubQuests = 10;
    // Asks for each pair of currency and index; pairs that have no special enemy give an empty
    // optional and are passed over.
    for (const CurrencyType module : EnumValues<CurrencyType>()) {
        for (int index = 0; index < kMostSubQuests; ++index) {
            if (const std::optional<EnemyType> kind = SpecialEnemyOf(module, index)) kinds.insert(*kind);
        }
    }
    for (const EnemyType type : EnumValues<EnemyType>()) {
        // Types declared after Boss need no place in the level.
        if (type <= EnemyType::Boss) EXPECT_TRUE(kinds.contains(type)) << EnumName(type);
    }
    EXPECT_THAT(strategies, testing::IsSupersetOf({SpawnerType::Standard, SpawnerType::Timer, SpawnerType::Unit}));
}

TEST_F(Journey, EveryShippedAreaHasItsOwnIdAndLiesInOpenWater) {
    Start();
    std::set<int> ids;
    // Inactive areas are included, since their ids must be unique as well; the check of the ground
    // below skips them.
    for (SpawnerSystem* area : FindAllInScenes<SpawnerSystem>(Search::IncludeInactive)) {
        SCOPED_TRACE(area->GetObject().Path());
        EXPECT_TRUE(ids.insert(area->uniqId).second);
        if (!area->GetObject().ActiveInHierarchy()) continue;
        const float radius = area->otherContainer.GetRadius();
        int ashore = 0;
        // Tests a grid of points one unit apart, cut to a circle. For a radius of 2 that is 13 of
        // 25 points: the corner (2, 2) is 2.83 away and falls out. A point is ashore when there is
        // no navigable ground within 1 of it.
        for (float x = -radius; x <= radius; ++x) {
            for (float z = -radius; z <= radius; ++z) {
                const Vec3 point = area->GetTransform().Position() + Vec3(x, 0, z);
                if (std::hypot(x, z) <= radius && !Navigation::SamplePosition(point, 1)) ++ashore;
            }
        }
        EXPECT_EQ(ashore, 0);
    }
}

}  // namespace

}  // namespace zarv
