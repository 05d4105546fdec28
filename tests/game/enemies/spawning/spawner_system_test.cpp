/*
 * Runs one spawning area at a time under the standard, timer, unit, quest and manuel strategies.
 * Place spawns the area and injects it, Approach and Leave move the camera to switch it on and
 * off, and the tests compare the living members with the data record. PlaceSaved fills that record
 * first, as if from an earlier run. All areas here have a period of ten seconds and, unless a test
 * changes it, room for five, so the expected counts follow from the seconds passed. The record
 * goes on counting while the area is off and has no members.
 */
#include "game/enemies/spawning/spawner_system.h"

#include "engine/injection/container_builder.h"
#include "game/app/streaming/addressable_system.h"
#include "game/app/streaming/r_pool.h"
#include "game/enemies/pooling/pool_factory.h"
#include "game/enemies/spawning/displays/spawner_system_timer.h"
#include "game/enemies/spawning/r_spawner.h"
#include "game/enemies/spawning/spawner_activity.h"
#include "game/framework/project_properties.h"
#include "game/persistence/prefs/local_prefs_repository.h"
#include "game/persistence/storage/r_data_inject_handler.h"
#include "support/decoy.h"
#include "support/engine_test.h"

namespace zarv {

namespace {

using testing::ElementsAre;

/// One area of five with a period of ten seconds, from the shipped templates, streamed by a camera.
class Areas : public EngineTest {
protected:
    static constexpr double kYear = 365 * 24 * 3600.0;

    Areas() {
        Register<Decoy>();
        WriteContent("templates/decoy.json", R"({"name": "Decoy", "components": {"Decoy": {}}})");
        WriteContent("config/enemies/collection.json", R"({"enemyConfigs": [
            {"enemyType": "Sardine", "enemyTemplate": "decoy", "enemyLevel": 3},
            {"enemyType": "Anchor", "enemyTemplate": "decoy"}]})");
        // The camera starts 500 away, so a new area stays off until a test calls Approach.
        camera = Spawn(R"({"name": "Camera", "position": [500, 20, 0], "rotation": [90, 0, 0],
                           "components": {"Camera": {}}})");
        Spawn(R"({"name": "Pools", "components": {"PoolFactory": {"pool": "pools"}}})");

        GlobalProjectProperties::SetSaveMethod(SaveMethod::OnPause);
        ContainerBuilder builder;
        builder.Register<LocalPrefsRepository>(Lifetime::Singleton).As<IRepository>();
        RDataInjectHandler::RegisterAllRData(builder);
        builder.Register<SpawnerDataInitializer>(Lifetime::Transient);
        builder.RegisterComponent<PoolFactory>();
        container.Build(std::move(builder));
        GlobalProjectProperties::SetSystemUpAndRunning(true);
        GlobalProjectProperties::SetPlayerReadyAndInPosition(true);
    }

    /// Replaces the area with a new one, whose record is its own.
    void Place(std::string_view strategy) {
        // The previous area goes first, so the camera never switches on two at once and area
        // refers to the newest.
        if (area) Destroy(area->GetObject());
        Object& object = Spawn(
            fmt::format(R"({{"extends": "areas/{}", "with": {{"id": {}, "count": 5, "respawn": 10}}}})", strategy, id));
        ++id;
        container.Inject(object);
        area = object.Require<SpawnerSystem>();
    }

    /// The same, as if an earlier run had left it with that many members that long ago.
    void PlaceSaved(std::string_view strategy, int count, double secondsAgo) {
        // The record is looked up by the id that Place is about to use, so it must be filled
        // before Place raises the id. A negative secondsAgo puts its time in the future.
        const auto record = container.Resolve<SpawnerDataInitializer>().GetData(std::to_string(id), {});
        record->ActiveCount = count;
        record->DateTime = DateTime::Now().AddSeconds(-secondsAgo);
        record->Activated = true;
        record->Unlocked = true;
        Place(strategy);
    }

    void Approach() {
        camera->GetTransform().SetPosition({0, 20, 0});
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later checks still run.
        ASSERT_TRUE(RunUntil([this] { return area->GetIsActive(); }, 1));
    }

    void Leave() {
        camera->GetTransform().SetPosition({500, 20, 0});
        // There is no check that the area went off, because a member outside its bounds may
        // rightly keep it on.
        Seconds(0.1);
    }

    std::vector<Decoy*> Swimming() const { return area->FindAllInChildren<Decoy>(); }
    int Count() const { return static_cast<int>(Swimming().size()); }
    SpawnerSystemDataModel& Record() const { return area->GetDataModel(); }

    void Eat(int count) const {
        // Each death shortens the list, so it is fetched again every time. The caller must not ask
        // for more than are alive.
        for (int eaten = 0; eaten < count; ++eaten) Swimming().front()->Dead();
    }

    /// Approaches, lets one member chase the player out of the area's bounds, and leaves with it still out there.
    Decoy& LeaveWithAChaserOutside() {
        Approach();
        Decoy& chaser = *Swimming().front();
        // The member is reported while still inside and then moved to 20, far beyond the bounds of
        // about 6. The returned reference lets the test decide how its absence ends.
        area->AddEnemyOutside(chaser);
        chaser.GetTransform().SetPosition({20, 0, 0});
        Frames(2);
        Leave();
        return chaser;
    }

    std::string Countdown() const {
        const auto* timer = area->FindInChildren<SpawnerSystemTimer>();
        // An empty string means no timer display exists under the area, which is how tests check
        // that no countdown is shown.
        return timer ? timer->FindInChildren<Text>()->GetText() : "";
    }

    Container container;
    Ref<Object> camera;
    Ref<SpawnerSystem> area;
    int id = 1;
};

// Two losses return singly: 3 at 9.9 s, 4 at 10.1 s, still 4 at 19.9 s and 5 at 20.1 s. When full,
// SpawnEnemy gives null and the saved time falls back to the minimum, meaning no refill is under
// way.
TEST_F(Areas, AStandardAreaStartsFullAndBringsBackOneMemberAPeriod) {
    Place("standard");
    Approach();
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(area->SpawnEnemy(), nullptr);
    for (const Decoy* member : Swimming()) EXPECT_LE(glm::length(member->GetTransform().Position()), 6);

    Eat(2);
    for (const auto& [seconds, count] : {std::pair{9.9, 3}, {0.2, 4}, {9.8, 4}, {0.2, 5}}) {
        Seconds(seconds);
        EXPECT_EQ(Count(), count);
    }
    EXPECT_EQ(area->GetSpawnerState(), SpawnerState::Idle);
    area->Save();
    EXPECT_FALSE(area->IsTimerActive());
    EXPECT_EQ(Record().DateTime, DateTime::MinValue());
}

TEST_F(Areas, TimeAwayIsCreditedByTheStrategy) {
    // Columns are strategy, saved count, seconds away, then expected count and countdown. Standard
    // and timer add one per whole period: 24.5 s gives 2 + 2 = 4 with 5.5 s left, shown as 5. Unit
    // adds nothing until a period is over, then fills up. Quest starts full and manuel empty,
    // whatever was saved. A saved 99 is cut to 5, and 2000 years, some 63 billion seconds, must
    // not overflow the count.
    const std::tuple<const char*, int, double, int, const char*> cases[] = {
        {"standard", 2, 15, 3, ""},
        {"standard", 2, 35, 5, ""},
        {"standard", 2, -100, 2, ""},
        {"standard", 2, 2000 * kYear, 5, ""},
        {"timer", 2, 24.5, 4, "00:00:05"},
        {"timer", 2, 2000 * kYear, 5, ""},
        {"timer", 99, 1, 5, ""},
        {"unit", 1, 2.5, 1, "00:00:07"},
        {"unit", 1, 11, 5, ""},
        {"quest", 1, 1, 5, ""},
        {"manuel", 3, 100, 0, ""},
    };
    for (const auto& [strategy, saved, secondsAgo, count, countdown] : cases) {
        SCOPED_TRACE(fmt::format("{} with {} saved {} s ago", strategy, saved, secondsAgo));
        PlaceSaved(strategy, saved, secondsAgo);
        Approach();
        EXPECT_EQ(Count(), count);
        EXPECT_EQ(Countdown(), countdown);
        Leave();
    }
}

// Three are left when the camera goes. After 20.5 s standard and timer have added one twice and
// unit has returned its group, so each record reads 5 although no member exists.
TEST_F(Areas, ARefillGoesOnCountingWhileTheAreaIsOff) {
    for (const char* strategy : {"standard", "timer", "unit"}) {
        SCOPED_TRACE(strategy);
        PlaceSaved(strategy, 5, 0);
        Approach();
        Eat(2);
        Leave();
        EXPECT_EQ(Record().ActiveCount, 3);
        Seconds(20.5);
        EXPECT_EQ(Count(), 0);
        EXPECT_EQ(Countdown(), "");
        EXPECT_EQ(Record().ActiveCount, 5);
        EXPECT_EQ(area->GetSpawnerState(), SpawnerState::Idle);
    }
}

// Saving credits the 12 s as one period, 3 + 1 = 4, and moves the saved time on, so the second
// save adds nothing.
TEST_F(Areas, AnAreaThatWasNeverVisitedKeepsItsSavedCount) {
    PlaceSaved("standard", 3, 12);
    area->Save();
    area->Save();
    EXPECT_EQ(Record().ActiveCount, 4);
}

// 24.5 s credit two members, 1 + 2 = 3, with 5.5 s left. One is eaten and the return finds 2, not
// a second credit. Six seconds later the third is back and a new period has just begun, so the
// display reads 9.
TEST_F(Areas, ATimerAreaRecordsEachMemberAndCreditsNoPeriodTwice) {
    PlaceSaved("timer", 1, 24.5);
    Approach();
    Eat(1);
    Leave();
    Approach();
    EXPECT_EQ(Count(), 2);

    Seconds(6);
    EXPECT_EQ(Record().ActiveCount, 3);
    EXPECT_EQ(Countdown(), "00:00:09");

    Seconds(60);
    EXPECT_EQ(Countdown(), "");
    Eat(1);
    Leave();
    Approach();
    EXPECT_EQ(Count(), 4);
}

// One member is left. The 11 s played would bring back only one more, so reaching 5 shows that the
// hour added to the wall clock was counted.
TEST_F(Areas, ATimerThatWasRunningWhenTheGameWasPutAwayCountsTheTimeAway) {
    Place("timer");
    Approach();
    Eat(4);
    Leave();
    WallClock::Advance(3600);
    Seconds(11);
    Approach();
    EXPECT_EQ(Count(), 5);
}

// The clock starts with the first loss and later losses do not restart it. The first dies at 0 s
// and three more at 6 s; at 9.8 s one is left, and at 10.2 s there are five again.
TEST_F(Areas, AUnitAreaComesBackAllTogether) {
    PlaceSaved("unit", 5, 0);
    Approach();
    for (const Decoy* member : Swimming()) EXPECT_NEAR(glm::length(Flat(member->GetTransform().Position())), 5, 1.5);
    Eat(1);
    Seconds(6);
    Eat(3);
    Seconds(3.8);
    EXPECT_EQ(Count(), 1);
    Seconds(0.4);
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(Countdown(), "");
}

TEST_F(Areas, AUnitAreaThatAnOlderVersionSoldStaysOpen) {
    // The first area placed has id 1, which is what ties it to UNIT_TAG_1. The mark has to be set
    // before the area is placed.
    container.Resolve<RDataUnits>().SetSpawnerUnitIsOpen(true, "UNIT_TAG_1");
    Place("unit");
    Approach();
    EXPECT_EQ(Count(), 5);
}

// Quest is already full, so the request for 3 adds none and 5 - 1 = 4 remain. Manuel starts empty,
// so 3 - 1 = 2. Neither more than a period nor a fresh visit changes that.
TEST_F(Areas, QuestAndManuelMembersDoNotComeBack) {
    for (const auto& [strategy, left] : {std::pair{"quest", 4}, {"manuel", 2}}) {
        SCOPED_TRACE(strategy);
        Place(strategy);
        Approach();
        // The spawn runs on its own and is not awaited, so two frames are given for it to finish.
        area->SpawnEnemyManuel(3).Forget();
        Frames(2);
        Eat(1);
        Seconds(11);
        Leave();
        Approach();
        EXPECT_EQ(Count(), left);
        Leave();
    }
}

TEST_F(Areas, AMemberOutOfBoundsKeepsItsAreaOnUntilItReturnsOrIsEaten) {
    Place("standard");
    for (const bool isEaten : {false, true}) {
        Decoy& chaser = LeaveWithAChaserOutside();
        EXPECT_TRUE(area->GetIsActive());

        // Either way the area is released: back at 1 from the centre the member is inside again,
        // and a dead one no longer counts as outside.
        isEaten ? chaser.Dead() : chaser.GetTransform().SetPosition({1, 0, 0});
        Seconds(0.1);
        EXPECT_FALSE(area->GetIsActive());
    }
}

TEST_F(Areas, SwitchingOffLetsGoOfTheLoaderAndALateDeathChangesNothing) {
    Place("standard");
    Decoy& chaser = LeaveWithAChaserOutside();
    // Deactivating while the chaser is still out cuts its tie to the area, so its death afterwards
    // must not lower the count of 5.
    area->GetSpawnerActivity()->Deactivate();
    chaser.Dead();
    EXPECT_EQ(area->GetActiveEnemyCount(), 5);

    Seconds(61);
    EXPECT_FALSE(area->GetSpawnerActivity()->IsLoaded());
}

// One member is eaten before each switch, so the five checked are four that were alive when it was
// thrown and one that came from the pool later. Both kinds must follow it.
TEST_F(Areas, TheDropSwitchReachesCopiesThatWereInThePool) {
    Place("standard");
    Approach();
    Eat(1);
    area->spawnerDropContainer.DisableDrops();
    Seconds(10.1);
    EXPECT_EQ(std::ranges::count(Swimming(), false, &Decoy::pays), 5);

    Eat(1);
    area->spawnerDropContainer.EnableDrops();
    Seconds(10.1);
    EXPECT_EQ(std::ranges::count(Swimming(), true, &Decoy::pays), 5);
}

TEST_F(Areas, AQuestSiteGivesItsMembersTheirPlacesIndexesAndQuest) {
    // A minimal quest site that counts how often it is told to save, which happens when a member
    // dies.
    struct Site : Tracked, IQuestArea {
        int saves = 0;
        void SetData() override { ++saves; }
    } site;
    const auto quest = std::make_shared<QuestDetails>();
    const auto places = NewList<PosRot>();
    *places = {{.position = {30, 0, 0}}, {.position = {40, 0, 0}}};

    Place("quest");
    const SpawnerActivity& activity = *area->GetSpawnerActivity();
    // Three members share two places and two indexes, so the third shows the fallbacks: index -1
    // and a spot within 6 of the centre.
    activity.SetSpawnerType(EnemyType::Anchor, 3, false, 0);
    activity.SetSpawnPositions(places);
    activity.SetQuestAreaAndIndex(site, {4, 7});
    // The quest is given once before any member exists and again once they are there. The count
    // must still be 1, and the doubled inactivation below must stop at 0.
    area->ActivateQuest(quest);
    Approach();
    area->ActivateQuest(quest);

    const std::vector<Decoy*> members = Swimming();
    ASSERT_EQ(members.size(), 3);
    EXPECT_THAT((std::array{members[0]->questIndex, members[1]->questIndex, members[2]->questIndex}),
                ElementsAre(4, 7, -1));
    EXPECT_EQ(members[1]->GetTransform().Position(), Vec3(40, 0, 0));
    EXPECT_LE(glm::length(members[2]->GetTransform().Position()), 6);
    EXPECT_EQ(members[0]->questCount, 1);

    area->InactivateQuest(quest);
    area->InactivateQuest(quest);
    EXPECT_EQ(members[0]->questCount, 0);
    Eat(1);
    EXPECT_EQ(site.saves, 1);
}

// With the block set, a camera in range brings nothing. The block is then lifted with the camera
// away again, so the members that appear can only come from the forced load.
TEST_F(Areas, ABlockedAreaWaitsForAForcedLoad) {
    Place("standard");
    SpawnerActivity& activity = *area->GetSpawnerActivity();
    activity.didBlockActivate = true;
    camera->GetTransform().SetPosition({0, 20, 0});
    Seconds(1);
    EXPECT_EQ(activity.GetRandomEnemy(), nullptr);

    Leave();
    activity.didBlockActivate = false;
    AddressableSystem::Instance()->ForceLoadAndActivate(activity.AddrLoader(), area);
    Seconds(1);
    EXPECT_NE(activity.GetRandomEnemy(), nullptr);
}

// The same bot passes at level 3 in sea 1, then fails on level 2, on sea 2 and on a timer area.
TEST_F(Areas, BotsHuntOnlyStandardAreasWithinTheirMeans) {
    Place("standard");
    EXPECT_TRUE(area->GetSpawnerActivity()->IsEnemyHuntableByBot(3, 9, 1));
    EXPECT_FALSE(area->GetSpawnerActivity()->IsEnemyHuntableByBot(2, 9, 1));
    EXPECT_FALSE(area->GetSpawnerActivity()->IsEnemyHuntableByBot(3, 9, 2));
    Place("timer");
    EXPECT_FALSE(area->GetSpawnerActivity()->IsEnemyHuntableByBot(3, 9, 1));
}

TEST_F(Areas, ABoxAreaSpreadsItsMembersOverItsFloor) {
    const Object& box = Spawn(R"({"extends": "areas/standard", "position": [10, 0, 10], "components": {
        "BoxCollider": {"size": [4, 2, 6], "center": [0, 1, 0]},
        "SpawnerActivity": {"boxCollider": "."},
        "SpawnerSystem": {"otherContainer": {"colliderType": "Box", "boxCollider": "."}}}})");
    const SpawnerActivity& activity = box.Require<SpawnerActivity>();
    // The offset is half the diagonal of the whole box: 16 + 4 + 36 = 56 for sides 4, 2 and 6.
    EXPECT_FLOAT_EQ(activity.AddrLoader()->Offset(), std::sqrt(56.f) / 2);
    for (int draw = 0; draw < 50; ++draw) {
        // The box centre is the object's position plus the collider's, (10, 1, 10). Half the sides
        // give the limits 2 and 3, and the height must not vary. Fifty draws are made because the
        // position is random.
        const Vec3 away = glm::abs(activity.GetRandomPosition() - Vec3(10, 1, 10));
        EXPECT_TRUE(away.x <= 2 && away.y == 0 && away.z <= 3);
    }
}

TEST_F(Areas, ComingAndGoingLeavesNothingBehind) {
    Place("timer");
    std::vector<int> liveCounts;
    for (int visit = 0; visit < 4; ++visit) {
        Approach();
        Eat(3);
        Leave();
        // Long enough for three members to refill at ten seconds each and for the loader to let
        // go, so every visit is counted in the same resting state.
        Seconds(62);
        liveCounts.push_back(Tracked::LiveCount());
    }
    EXPECT_EQ(area->GetTransform().ChildCount(), 0);
    EXPECT_THAT(liveCounts, testing::Each(liveCounts.front()));
}

// With no record nothing is owed. With 1 saved and a period of 30, 95 s give 1 + 3 = 4 and 950 s
// give 1 + 31, capped at 5. A time in the future gives 0, without even the saved one.
TEST_F(Areas, ATaggedSpawnerIsOwedItsSavedCountAndThePeriodsSince) {
    Object& object = Spawn(R"({"name": "Old", "components": {
        "RSpawner": {"enemyType": "Bass", "uniqId": 12, "maxCount": 5, "respawnTime": 30}}})");
    container.Inject(object);
    EXPECT_EQ(object.Require<RSpawner>().CalculateEnemySpawnCount(), 0);

    auto& saved = container.Resolve<RDataSpawnerStatic>();
    saved.SetSpawnerAliveCount(1, "STATIC_TAG_Bass12");
    for (const auto& [secondsAgo, owed] : {std::pair{95, 4}, {950, 5}, {-950, 0}}) {
        saved.SetSpawnerTime(DateTime::Now().AddSeconds(-secondsAgo).ToString(), "STATIC_TAG_Bass12");
        EXPECT_EQ(object.Require<RSpawner>().CalculateEnemySpawnCount(), owed);
    }
}

}  // namespace

}  // namespace zarv
