/*
 * Drives the static, special, timer and unit spawners through whole life cycles and compares the
 * living fish with the saved records. The fixture writes the content, spawns a camera and a pool,
 * and builds one container that holds the records. Place then spawns a spawner from a template,
 * injects it and waits for its fish to load; in most tests StartActivity must follow before fish
 * appear. Records are found by tag, so a test fakes an earlier run by writing a record before it
 * calls Place, and spawners with the same tag meet in the same record. Time passes through Seconds
 * and Frames, with checks just before and just after a period ends.
 */
#include "engine/injection/container_builder.h"
#include "engine/ui/canvas.h"
#include "game/app/bridges/progress_flags.h"
#include "game/app/streaming/addressable_loader.h"
#include "game/app/streaming/r_pool.h"
#include "game/enemies/pooling/pool_factory.h"
#include "game/enemies/spawning/statics/spawner_static.h"
#include "game/enemies/spawning/statics/spawner_timer.h"
#include "game/enemies/spawning/statics/spawner_units.h"
#include "game/framework/project_properties.h"
#include "game/hud/notifications/offline_notifications.h"
#include "game/persistence/prefs/local_prefs_repository.h"
#include "game/persistence/storage/r_data_inject_handler.h"
#include "support/decoy.h"
#include "support/engine_test.h"

namespace zarv {

namespace {

/// The boss reminder, with what it asks of the device kept instead of asked.
class HeardBossReminder : public BossReadyOfflineNotification {
public:
    void SetNotification(double seconds) override { asked.push_back(seconds); }
    std::vector<double> asked;
};

/// Spawners of the older kind from the shipped templates, next to a camera that streams their fish in.
class OlderSpawners : public EngineTest {
protected:
    OlderSpawners() {
        Register<Decoy, HeardBossReminder>();
        WriteContent("templates/decoy.json", R"({"name": "Decoy", "components": {"Decoy": {}}})");
        // The bot test depends on these values: Sardine asks for level 3 and capacity 2, and
        // TurbotLava is the one row with an area of its own.
        WriteContent("config/enemies/collection.json", R"({"enemyConfigs": [
            {"enemyType": "Sardine", "enemyTemplate": "decoy", "enemyLevel": 3, "specialConfigs": {"capacityValue": 2}},
            {"enemyType": "Anchor", "enemyTemplate": "decoy"},
            {"enemyType": "Bomb", "enemyTemplate": "decoy"},
            {"enemyType": "TurbotLava", "enemyTemplate": "decoy", "enemyArea": "DeepSea"}]})");
        // Pitched 90 degrees to look straight down on the origin, where the spawners stand, so
        // their ground counts as in range from the start.
        camera = Spawn(
            R"({"name": "Camera", "position": [0, 20, 0], "rotation": [90, 0, 0], "components": {"Camera": {}}})");
        Spawn(R"({"name": "Pools", "components": {"PoolFactory": {"pool": "pools"}}})");

        GlobalProjectProperties::SetSaveMethod(SaveMethod::OnPause);
        ContainerBuilder builder;
        builder.Register<LocalPrefsRepository>(Lifetime::Singleton).As<IRepository>();
        RDataInjectHandler::RegisterAllRData(builder);
        builder.RegisterComponent<PoolFactory>();
        container.Build(std::move(builder));
        GlobalProjectProperties::SetSystemUpAndRunning(true);
        GlobalProjectProperties::SetPlayerReadyAndInPosition(true);
    }

    /// Places one from `statics/<name>` with those parameters, and waits for its fish to be streamed in.
    template <class T>
    T& Place(std::string_view name, std::string_view with) {
        // Doubled braces come out of fmt as single ones. Name "static" with "id": 1 gives
        // {"extends": "statics/static", "with": {"id": 1}}, so the second argument is the inside
        // of a JSON object, without its braces.
        Object& object = Spawn(fmt::format(R"({{"extends": "statics/{}", "with": {{{}}}}})", name, with));
        container.Inject(object);
        const auto& loader = object.Require<AddressableLoader>();
        // Loading takes several frames, so this polls for up to 5 seconds. A timeout marks the
        // test as failed but still goes on to return the component.
        EXPECT_TRUE(RunUntil([&] { return loader.LoadingState() == AssetLoadingState::Loaded; }, 5));
        Frames(2);
        return object.Require<T>();
    }

    // Builds a new list on each call, so a list kept by a test does not follow later deaths or
    // arrivals. The reference cast throws if the component is not a SpawnerStaticBase, while an
    // enemy that is no Decoy would show up as a null entry.
    static std::vector<Decoy*> Swimming(const Component& spawner) {
        std::vector<Decoy*> swimming;
        for (const Ref<IEnemy>& enemy : dynamic_cast<const SpawnerStaticBase&>(spawner).GetActiveEnemies()) {
            swimming.push_back(dynamic_cast<Decoy*>(enemy.Get()));
        }
        return swimming;
    }
    static int Count(const Component& spawner) { return static_cast<int>(Swimming(spawner).size()); }
    static void Eat(const Component& spawner, int count) {
        // The list is fetched again for each fish because a death changes it. There must be at
        // least as many fish alive as asked for, since front() on an empty vector is undefined.
        for (int eaten = 0; eaten < count; ++eaten) Swimming(spawner).front()->Dead();
    }

    // A negative argument gives a moment still to come: Ago(-600) is ten minutes from now. The
    // cases with a clock set ahead rely on this.
    static std::string Ago(double seconds) { return DateTime::Now().AddSeconds(-seconds).ToString(); }

    RDataSpawnerStatic& Statics() { return container.Resolve<RDataSpawnerStatic>(); }
    RDataSpawnerTimer& Timers() { return container.Resolve<RDataSpawnerTimer>(); }
    RDataUnits& Units() { return container.Resolve<RDataUnits>(); }

    Container container;
    Ref<Object> camera;
};

// The two losses come back one by one. With a period of 10, the count is still 2 at 9.9 s, 3 at
// 10.1 s, still 3 at 19.9 s and 4 at 20.1 s; another 30 s add nothing because 4 is the capacity.
TEST_F(OlderSpawners, AStaticSpawnerMakesAFullBatchOnceAndThenBringsBackOneAPeriod) {
    auto& spawner = Place<SpawnerStatic>("static", R"("id": 1, "count": 4, "respawn": 10)");
    EXPECT_EQ(spawner.GetTag(), "STATIC_TAG_Sardine1");
    EXPECT_EQ(Count(spawner), 0) << "its volume never starts it";
    spawner.StartActivity();
    Frames(2);
    EXPECT_EQ(Count(spawner), 4);
    EXPECT_TRUE(Statics().GetSpawnerIsOpened("STATIC_TAG_Sardine1"));
    for (const Decoy* fish : Swimming(spawner)) {
        EXPECT_LE(glm::length(fish->GetTransform().Position()), 6.01f);
        EXPECT_EQ(fish->GetTransform().Position().y, 0);
    }

    Eat(spawner, 2);
    EXPECT_EQ(spawner.ActiveEnemyCount, 2);
    for (const auto& [seconds, count] : {std::pair{9.9, 2}, {0.2, 3}, {9.8, 3}, {0.2, 4}, {30.0, 4}}) {
        Seconds(seconds);
        EXPECT_EQ(Count(spawner), count);
    }
    // A full spawner has no period running, so the save leaves the time empty and writes only the
    // count.
    spawner.EndGameSave();
    EXPECT_EQ(Statics().GetSpawnerTime("STATIC_TAG_Sardine1"), "");
    EXPECT_EQ(Statics().GetSpawnerAliveCount("STATIC_TAG_Sardine1", 0), 4);
}

// The period is 30 s. After 95 s three whole periods have passed, so 1 + 3 = 4, or 3 where the
// capacity is 3. After 29 s none has passed and the saved 2 stand. A saved time in the future
// voids even the saved count, and the spawner begins at 0.
TEST_F(OlderSpawners, AStaticSpawnerIsOwedOneFishForEachWholePeriodAway) {
    // Saved count, seconds since the last step, capacity; then fish at the start and after one more period.
    const std::tuple<int, double, int, int, int> cases[] = {
        {1, 95, 5, 4, 5},
        {1, 95, 3, 3, 3},
        {2, 29, 5, 2, 3},
        {2, -600, 5, 0, 1},
    };
    // Each case gets its own id and so its own record. The tag has to be built before the id++ in
    // the Place call, or the record would be written for the next spawner.
    int id = 10;
    for (const auto& [saved, secondsAgo, capacity, atStart, later] : cases) {
        SCOPED_TRACE(fmt::format("{} saved {} s ago, room for {}", saved, secondsAgo, capacity));
        const std::string tag = fmt::format("STATIC_TAG_Sardine{}", id);
        // Without the opened mark the spawner would count as new and make a full batch, whatever
        // count is saved.
        Statics().SetSpawnerIsOpened(tag, true);
        Statics().SetSpawnerAliveCount(saved, tag);
        Statics().SetSpawnerTime(Ago(secondsAgo), tag);
        auto& spawner =
            Place<SpawnerStatic>("static", fmt::format(R"("id": {}, "count": {}, "respawn": 30)", id++, capacity));
        spawner.StartActivity();
        Frames(2);
        EXPECT_EQ(Count(spawner), atStart);
        Seconds(30.1);
        EXPECT_EQ(Count(spawner), later);
    }
}

// Stopping takes the fish away but not the count. One fish is left of four, so the record reads 1
// at the stop, 2 after 10.1 s and 4 after 30.2 s, all with the object inactive.
TEST_F(OlderSpawners, AStoppedStaticSpawnerGoesOnCountingAndSavesEachStep) {
    auto& spawner = Place<SpawnerStatic>("static", R"("id": 2, "count": 4, "respawn": 10)");
    spawner.StartActivity();
    Frames(2);
    Eat(spawner, 3);
    spawner.StopActivity();
    EXPECT_FALSE(spawner.GetObject().ActiveSelf());
    EXPECT_EQ(Count(spawner), 0);
    EXPECT_EQ(Statics().GetSpawnerAliveCount("STATIC_TAG_Sardine2", 0), 1);
    EXPECT_NE(Statics().GetSpawnerTime("STATIC_TAG_Sardine2"), "");

    Seconds(10.1);
    // ActiveEnemyCount is what the spawner would show if it were on. It rises here although no
    // fish is swimming.
    EXPECT_EQ(spawner.ActiveEnemyCount, 2);
    EXPECT_EQ(Statics().GetSpawnerAliveCount("STATIC_TAG_Sardine2", 0), 2);
    Seconds(20.1);
    EXPECT_EQ(Statics().GetSpawnerAliveCount("STATIC_TAG_Sardine2", 0), 4);

    // A save after the stop credits nothing twice.
    spawner.EndGameSave();
    spawner.EndGameSave();
    EXPECT_EQ(Statics().GetSpawnerAliveCount("STATIC_TAG_Sardine2", 0), 4);
}

// The record says opened with none alive, which would normally start the spawner empty. The
// tutorial flag overrides it and a full batch of three appears.
TEST_F(OlderSpawners, ATutorialSpawnerMakesAFreshBatchWhileTheTutorialRuns) {
    Statics().SetSpawnerIsOpened("STATIC_TAG_Sardine3", true);
    Statics().SetSpawnerAliveCount(0, "STATIC_TAG_Sardine3");
    *TutorialFlag::isTutorial = true;
    // Place can fill in template parameters but not component fields, so this spawner is put
    // together by hand with the same steps: spawn, inject, wait for the load.
    Object& object = Spawn(R"({"extends": "statics/static", "with": {"id": 3, "count": 3},
                              "components": {"SpawnerStatic": {"isTutorialSpawner": true}}})");
    container.Inject(object);
    ASSERT_TRUE(
        RunUntil([&] { return object.Require<AddressableLoader>().LoadingState() == AssetLoadingState::Loaded; }, 5));
    auto& spawner = object.Require<SpawnerStatic>();
    spawner.StartActivity();
    // The batch is made during these frames, so the flag has to stay up until they are over. It is
    // static and is put back afterwards, as it would otherwise carry over into the tests that
    // follow.
    Frames(2);
    *TutorialFlag::isTutorial = false;
    EXPECT_EQ(Count(spawner), 3);
}

// There are three anchors for two poses. The first two take the poses in list order, the third is
// placed without a rotation, and SpawnedPositions lists only the two that were given.
TEST_F(OlderSpawners, AnchorsStandAtTheirFixedPosesUntilTheyRunOut) {
    auto& spawner = Place<SpawnerStatic>("static", R"("id": 4, "kind": "Anchor", "count": 3)");
    const PosRot first{{1, 0, 2}, FromEuler({0, 90, 0})};
    const PosRot second{{-2, 0, 1}, FromEuler({0, 45, 0})};
    // The poses have to be set before the start, because the batch is placed as soon as the
    // activity runs.
    spawner.SetSpawnPositions(NewList<PosRot>({first, second}));
    spawner.StartActivity();
    Frames(2);
    const std::vector<Decoy*> anchors = Swimming(spawner);
    ASSERT_EQ(anchors.size(), 3U);
    EXPECT_EQ(anchors[0]->GetTransform().Position(), first.position);
    EXPECT_EQ(anchors[1]->GetTransform().Position(), second.position);
    EXPECT_EQ(anchors[2]->GetTransform().Rotation(), kNoRotation);
    ASSERT_EQ(spawner.SpawnedPositions().size(), 2U);
    EXPECT_EQ(spawner.SpawnedPositions()[1].position, second.position);
}

TEST_F(OlderSpawners, BotsHuntOnlyPlainPreyOfTheirOwnSea) {
    // Columns are kind, bot level, bot capacity, sea and the expected answer. Sardine passes at
    // exactly level 3 and capacity 2 in sea 1, and fails when any one of them is off. Bomb is
    // refused however strong the bot is, and TurbotLava, set in DeepSea, is accepted in sea 2.
    const std::tuple<const char*, int, int, int, bool> cases[] = {
        {"Sardine", 3, 2, 1, true},  {"Sardine", 2, 2, 1, false}, {"Sardine", 3, 1, 1, false},
        {"Sardine", 3, 2, 2, false}, {"Bomb", 99, 99, 1, false},  {"TurbotLava", 99, 99, 2, true},
    };
    int id = 20;
    for (const auto& [kind, level, capacity, sea, huntable] : cases) {
        SCOPED_TRACE(fmt::format("{} for a bot of level {}, capacity {} in sea {}", kind, level, capacity, sea));
        auto& spawner = Place<SpawnerStatic>("static", fmt::format(R"("id": {}, "kind": "{}")", id++, kind));
        EXPECT_EQ(spawner.IsEnemyHuntableByBot(level, capacity, sea), huntable);
    }
    // The kind is the same Sardine that passed above, so it is the timer spawner itself that rules
    // the bot out.
    EXPECT_FALSE(Place<SpawnerTimer>("timer", R"("id": 30)").IsEnemyHuntableByBot(99, 99, 1));
}

TEST_F(OlderSpawners, AStrayKeepsItsGroundLoadedUntilItIsEaten) {
    auto& spawner = Place<SpawnerStatic>("static", R"("id": 5, "count": 2, "radius": 4)");
    spawner.StartActivity();
    Frames(2);
    const auto& loader = spawner.GetObject().Require<AddressableLoader>();
    ASSERT_EQ(loader.LoadingState(), AssetLoadingState::Loaded);
    Decoy& stray = *Swimming(spawner).front();
    // The stray is reported first and moved afterwards, to 9 from the centre where the radius is
    // 4. As long as it is alive and outside, the loader may not let go.
    spawner.AddEnemyOutside(stray);
    stray.GetTransform().SetPosition({9, 0, 0});
    Frames(2);

    // Well past the minute after which a ground out of range lets its copies go.
    camera->GetTransform().SetPosition({500, 20, 0});
    Seconds(90);
    EXPECT_EQ(loader.LoadingState(), AssetLoadingState::Loaded);
    // The death removes the last reason to stay loaded. The unload still waits out its delay,
    // hence the generous limit of 120 seconds.
    stray.Dead();
    EXPECT_TRUE(RunUntil([&] { return loader.LoadingState() != AssetLoadingState::Loaded; }, 120));
}

// StartActivity makes nothing here; fish come only from OnSpawnUnit, which is told kind and
// number. One of the three is eaten, and a minute later there are still two.
TEST_F(OlderSpawners, ASpecialSpawnerPlacesOnlyWhenAskedAndBringsNoneBack) {
    auto& spawner = Place<SpawnerStaticSpecial>("special", R"("id": 6, "count": 4)");
    spawner.StartActivity();
    Frames(2);
    EXPECT_EQ(Count(spawner), 0);
    spawner.OnSpawnUnit(EnemyType::Bomb, 3);
    EXPECT_EQ(Count(spawner), 3);
    Eat(spawner, 1);
    Seconds(60);
    EXPECT_EQ(Count(spawner), 2);
    spawner.StopActivity();
    // The tag keeps the template's Sardine although Bombs were placed, so the record is looked up
    // under that name.
    EXPECT_EQ(Statics().GetSpawnerTime("STATIC_TAG_Sardine6"), "") << "it saves nothing";
}

TEST_F(OlderSpawners, ATimerSpawnerStartsFullAndStartsItsClockWithTheFirstLoss) {
    auto& spawner = Place<SpawnerTimer>("timer", R"("id": 7, "count": 2, "delay": 600)");
    // The text sits below a world canvas, and it is the canvas object that is switched on and off,
    // so visibility is read there and not from the text.
    const auto isSignShown = [&] { return spawner.timeText->FindInParents<WorldCanvas>()->GetObject().ActiveSelf(); };
    // The record is filled as soon as the spawner is placed, before any activity starts.
    EXPECT_EQ(Timers().GetSpawnerAliveCount(SpawnerTimerTag::Enemy_Spawner_Timer_TAG), 2);
    EXPECT_FALSE(spawner.IsTimerActive());
    spawner.StartActivity();
    Frames(3);
    EXPECT_EQ(Count(spawner), 2);
    EXPECT_FALSE(isSignShown());

    Eat(spawner, 1);
    Frames(10);
    EXPECT_EQ(Timers().GetSpawnerAliveCount(SpawnerTimerTag::Enemy_Spawner_Timer_TAG), 1);
    // What is stored is the moment the next fish is due, not the moment of the loss, so it should
    // lie about 600 s ahead.
    const auto due = DateTime::TryParse(Timers().GetSpawnerTime(0, SpawnerTimerTag::Enemy_Spawner_Timer_TAG));
    ASSERT_TRUE(due.has_value());
    EXPECT_NEAR((*due - DateTime::Now()).TotalSeconds(), 600, 2);
    EXPECT_TRUE(isSignShown());
    // Ten minutes less the few frames already gone reads 00:09 and some seconds, so only hours and
    // minutes are compared.
    EXPECT_EQ(spawner.timeText->GetText().substr(0, 5), "00:09");

    // The clock runs out with the game open, and the spawner places its fish by itself.
    Seconds(601);
    EXPECT_FALSE(isSignShown());
    EXPECT_EQ(Count(spawner), 2);
    EXPECT_EQ(Timers().GetSpawnerTime(0, SpawnerTimerTag::Enemy_Spawner_Timer_TAG), "");
}

TEST_F(OlderSpawners, ATimerSpawnerCreditsEachDueMomentPassedWhileAway) {
    // Capacity, saved count, seconds since the saved due time; then the count and seconds to the next one.
    const std::tuple<int, int, double, int, double> cases[] = {
        {3, 1, 2.5 * 3600, 3, 0},
        {5, 1, 90 * 60, 3, 30 * 60},
        {5, 1, -600, 1, 600},
    };
    for (const auto& [capacity, saved, secondsAgo, count, next] : cases) {
        SCOPED_TRACE(fmt::format("{} of {} due {} s ago", saved, capacity, secondsAgo));
        Timers().SetSpawnerAliveCount(saved, SpawnerTimerTag::Boss1_Spawner_Timer_TAG);
        Timers().SetSpawnerTime(0, Ago(secondsAgo), SpawnerTimerTag::Boss1_Spawner_Timer_TAG);
        auto& spawner = Place<SpawnerTimer>(
            "timer", fmt::format(R"("id": 8, "count": {}, "tag": "Boss1_Spawner_Timer_TAG")", capacity));
        // The credit is given on placing, so these values hold without StartActivity.
        EXPECT_EQ(spawner.SpawnableCount(), count);
        EXPECT_EQ(Timers().GetSpawnerAliveCount(SpawnerTimerTag::Boss1_Spawner_Timer_TAG), count);
        EXPECT_NEAR(spawner.GetRespawnTime(), next, 3);
        if (count == capacity) EXPECT_EQ(Timers().GetSpawnerTime(0, SpawnerTimerTag::Boss1_Spawner_Timer_TAG), "");
        // The cases share one id and tag, so the spawner has to go before the next case rewrites
        // the record.
        Destroy(spawner.GetObject());
    }
}

// The second spawner has lost nothing itself, yet it finds one fish fewer and a running clock,
// because it reads the record the first one left under their common tag.
TEST_F(OlderSpawners, TimerSpawnersOfOneTagShareOneClock) {
    auto& first = Place<SpawnerTimer>("timer", R"("id": 9, "count": 2, "tag": "CrabBoss_Spawner_Timer_TAG")");
    first.StartActivity();
    Frames(3);
    Eat(first, 1);
    auto& second = Place<SpawnerTimer>("timer", R"("id": 10, "count": 2, "tag": "CrabBoss_Spawner_Timer_TAG")");
    EXPECT_EQ(second.SpawnableCount(), 1);
    EXPECT_TRUE(second.IsTimerActive());
    EXPECT_NEAR(second.GetRespawnTime(), 3600, 2);
}

TEST_F(OlderSpawners, AUnitSpawnerPlacesNothingUntilUnlockedAndThenWholeGroups) {
    auto& locked = Place<SpawnerUnits>("units", R"("id": 3, "count": 4, "respawn": 60)");
    EXPECT_EQ(locked.GetTag(), "UNIT_TAG_3");
    ASSERT_EQ(locked.SpawnPoints().size(), 4U);
    locked.StartActivity();
    Frames(3);
    EXPECT_EQ(Count(locked), 0);
    EXPECT_FALSE(locked.timeText->FindInParents<WorldCanvas>()->GetObject().ActiveSelf());
    EXPECT_FALSE(locked.IsOpen());
    // The unlock goes into the record for UNIT_TAG_3. The locked spawner is then destroyed, and
    // the next one with the same id finds itself open.
    locked.UnlockUnits();
    Destroy(locked.GetObject());

    auto& spawner = Place<SpawnerUnits>("units", R"("id": 3, "count": 4, "respawn": 60)");
    spawner.StartActivity();
    Frames(3);
    ASSERT_EQ(Count(spawner), 4);
    for (const Decoy* unit : Swimming(spawner)) {
        const Vec3 offset = unit->GetTransform().Position() - spawner.GetTransform().Position();
        // The height is dropped before measuring, so a unit may stand between 3.5 and 6.5 from the
        // centre on the flat. Its height is checked separately.
        EXPECT_NEAR(glm::length(Vec3(offset.x, 0, offset.z)), 5, 1.5);
        EXPECT_FLOAT_EQ(offset.y, -0.75f);
    }

    // Two full periods pass with one unit alive and nothing comes. The clock starts when the last
    // one dies: none at 59.9 s, all four at 60.1 s.
    Eat(spawner, 3);
    Seconds(120);
    EXPECT_EQ(Count(spawner), 1) << "no group comes while one of it lives";
    Eat(spawner, 1);
    EXPECT_EQ(Units().GetSpawnerUnitAliveCount("UNIT_TAG_3", -1), 0);
    Seconds(59.9);
    EXPECT_EQ(Count(spawner), 0);
    EXPECT_TRUE(spawner.timeText->FindInParents<WorldCanvas>()->GetObject().ActiveSelf());
    Seconds(0.2);
    EXPECT_EQ(Count(spawner), 4);
}

// The period of 600 s runs from the last death, through the stop. In the first case 240 + 180 s
// are gone at the restart, leaving 180; in the second 240 + 960 is past the period and the group
// is there at once.
TEST_F(OlderSpawners, AnEatenGroupComesBackOnePeriodAfterItWentAcrossAStop) {
    // Seconds from the stop to the next start, and how long the group then takes.
    for (const auto& [away, wait] : {std::pair{180.0, 180.0}, {960.0, 0.0}}) {
        SCOPED_TRACE(away);
        // Setting the open mark by hand stands in for UnlockUnits, as a locked spawner would place
        // nothing.
        Units().SetSpawnerUnitIsOpen(true, "UNIT_TAG_4");
        Units().SetSpawnerUnitAliveCount(4, "UNIT_TAG_4");
        auto& spawner = Place<SpawnerUnits>("units", R"("id": 4, "count": 4, "respawn": 600)");
        spawner.StartActivity();
        Frames(3);
        Eat(spawner, 4);
        Seconds(240);
        spawner.StopActivity();
        Seconds(away);
        spawner.GetObject().SetActive(true);
        spawner.StartActivity();
        Seconds(wait - 1);
        if (wait > 0) EXPECT_EQ(Count(spawner), 0);
        Seconds(2);
        EXPECT_EQ(Count(spawner), 4);
        Destroy(spawner.GetObject());
        Frames(1);
    }
}

TEST_F(OlderSpawners, LeavingWithABossOwedAsksForAReminderWhenItComesBack) {
    auto& spawner = Place<SpawnerTimer>("timer", R"("id": 9, "count": 2, "delay": 600)");
    spawner.StartActivity();
    Frames(3);
    // The first listed kind has no spawner; a full spawner owes nothing.
    auto& reminder = Spawn(R"({"name": "Boss", "components": {"HeardBossReminder": {
        "bossTypes": ["Anchor", "Sardine"], "offlineNotificationType": "BossReady"}}})")
                         .Require<HeardBossReminder>();
    Frames(1);
    // Pausing and losing focus both count as leaving. The pause comes while the spawner is full
    // and must ask for nothing; the loss of focus comes after one fish is eaten and asks once, for
    // the time left on the clock.
    reminder.OnPause(true);
    EXPECT_TRUE(reminder.asked.empty());

    Eat(spawner, 1);
    Frames(10);
    reminder.OnFocus(false);
    ASSERT_EQ(reminder.asked.size(), 1u);
    EXPECT_NEAR(reminder.asked[0], 600, 2);
}

}  // namespace
}  // namespace zarv
