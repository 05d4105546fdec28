/*
 * Checks how areas of the world are loaded, spawned and unloaded by their distance from the point
 * that the camera looks at. The Streaming fixture puts a camera above the ground and builds areas
 * whose AddressableLoader holds its copies as children; tests move the camera or force a loader
 * through AddressableSystem, let time pass, and count copies, spawned content and waiting unload
 * jobs. Timing matters throughout: an area made by default waits 2 seconds before it unloads.
 * Further tests take the parts alone: the distance checker, the loader set, the pool, the memory
 * loader, the ground measurement and the grid.
 */
#include <limits>

#include "engine/camera/camera.h"
#include "engine/ui/text.h"
#include "game/app/events/camera_zoom_controller_event_bus.h"
#include "game/app/streaming/addressable_loader.h"
#include "game/app/streaming/addressable_scene_object.h"
#include "game/app/streaming/addressable_system.h"
#include "game/app/streaming/auto_loader.h"
#include "game/app/streaming/grid_manager.h"
#include "game/app/streaming/r_memory_loader.h"
#include "game/app/streaming/r_pool.h"
#include "game/framework/project_properties.h"
#include "support/engine_test.h"

namespace zarv {

namespace {

// Remembers the last call it received; None means that its area has neither activated nor
// deactivated it.
struct Shoal : Component, IAddressableSpawnable {
    SpawnableState state = SpawnableState::None;

    SpawnableState State() const override { return state; }
    void Activate() override { state = SpawnableState::Spawned; }
    void Deactivate() override { state = SpawnableState::Despawned; }
};

// Has no behaviour; it only gives a hold on a loader an identity, so that two holders can be told
// apart.
struct Visitor : Tracked, IAddressableActivator {};

/// A loader that is wherever and in whatever state a test puts it.
struct Plot : IAddressableLoader {
    const std::vector<Ref<IAddressableSpawnable>>& Spawnables() const override { return spawnables; }
    AssetLoadingState LoadingState() const override { return state; }
    bool ManualLoad() const override { return false; }
    Vec3 Position() const override { return position; }
    float Offset() const override { return offset; }
    bool GetIfOnlyManual() const override { return false; }
    std::string GetSceneObjectName() const override { return "Plot"; }
    void LoadAssets(bool, Action) override {}
    void UnloadAssets(bool, Action) override {}
    void SetManual(bool) override {}
    void SetOffset(float value) override { offset = value; }
    void RegisterReference(IHaveReference<Object>&) override {}
    void RenewCopies(const IHaveReference<Object>&) override {}

    std::vector<Ref<IAddressableSpawnable>> spawnables;
    AssetLoadingState state = AssetLoadingState::None;
    Vec3 position{0};
    float offset = 0;
};

/// Until the camera reports its zoom, the bands around the point that it looks at end at 4, 9 and 14.
class Streaming : public EngineTest {
protected:
    Streaming() {
        WriteContent("templates/fish.json", R"({"name": "Fish"})");
        // Pitched by 90 degrees, the camera looks at the ground right below it. For an area at the
        // origin, the x of LookFrom is therefore the distance that the bands are compared with.
        camera = Spawn(
            R"({"name": "Camera", "position": [0, 20, 0], "rotation": [90, 0, 0], "components": {"Camera": {}}})");
        GlobalProjectProperties::SetPlayerReadyAndInPosition(true);
    }

    // Adds one reference for each count, each with a pool of its own. The members loader and shoal
    // move on to the newest area, so a test with several areas must keep its own Ref to the
    // earlier ones; pools only grows.
    void MakeArea(std::initializer_list<int> counts, const std::string& address = "fish",
                  const std::string& fields = R"({"delay": 2})") {
        Object& area = Spawn(R"({"name": "Area", "components": {"AddressableLoader": )" + fields + "}}");
        loader = area.Require<AddressableLoader>();
        shoal = area.Add<Shoal>();
        for (const int count : counts) {
            auto& reference = area.Add<AddressableSceneObject>();
            reference.reference = Template(address);
            reference.count = count;
            pools.push_back(reference.PoolId());
        }
    }

    // The default time is long enough for the system to notice the move, and far shorter than an
    // area's unload delay.
    void LookFrom(float x, double seconds = 0.3) {
        camera->GetTransform().SetPosition({x, 20, 0});
        Seconds(seconds);
    }

    int Copies() const { return loader->GetTransform().ChildCount(); }
    bool Spawned() const { return shoal->state == SpawnableState::Spawned; }
    static AddressableSystem& System() { return *AddressableSystem::Instance(); }

    Ref<Object> camera;
    Ref<AddressableLoader> loader;
    Ref<Shoal> shoal;
    std::vector<Guid> pools;
};

TEST_F(Streaming, AnAreaLoadsSpawnsAndUnloadsByItsBands) {
    MakeArea({3, 9});
    // Camera x, seconds spent there, copies and whether the content is spawned. At 13 all 3 + 9
    // copies load, below 4 they spawn, and at 13 again even 5 seconds unload nothing, since 13 is
    // within the outer band of 14. The two stays of 1.5 seconds at 20 would add up to 3, more than
    // the delay of 2, but the visit to 12 between them restarts the wait; only 1.5 + 1 without a
    // break empties the area.
    const std::tuple<float, double, int, bool> journey[] = {
        {14.5f, 1, 0, false},
        {13, 1, 12, false},
        {3, 1, 12, true},
        {5, 1, 12, false},
        {13, 5, 12, false},
        // Coming back into any band starts the delay anew.
        {20, 1.5, 12, false},
        {12, 0.2, 12, false},
        {20, 1.5, 12, false},
        {20, 1, 0, false},
        {0, 1, 12, true},
    };
    for (const auto& [x, seconds, copies, spawned] : journey) {
        LookFrom(x, seconds);
        EXPECT_EQ(Copies(), copies) << x;
        EXPECT_EQ(Spawned(), spawned) << x;
    }
    // Two references to one template keep their own copies through a reload.
    EXPECT_EQ(RPool::SpawnAll(pools[0]).size(), 3);
    EXPECT_EQ(RPool::SpawnAll(pools[1]).size(), 9);
}

TEST_F(Streaming, TheCamerasZoomWidensTheBands) {
    MakeArea({1});
    LookFrom(25);
    EXPECT_FALSE(Spawned());
    CameraZoomControllerEventBus::OnCameraZoomCalculated.Invoke(27, 93);
    // The camera stays where it was; the call only gives the system time to apply the wider bands.
    LookFrom(25);
    EXPECT_TRUE(Spawned());
}

TEST_F(Streaming, AnAreaStaysUntilItsLastActivatorLetsGo) {
    MakeArea({2});
    LookFrom(100);
    Visitor first;
    Visitor second;
    int callbacks = 0;
    System().ForceLoadAndActivate(loader, first, [&] { ++callbacks; });
    System().MaintainLoader(loader, second);
    Seconds(0.2);
    // The second visitor still holds the area, so this neither unloads it nor runs the callback:
    // after 5 seconds, well past the delay of 2, the count is still the 1 from loading.
    System().ForceUnloadAndDeactivate(loader, first, [&] { ++callbacks; });
    Seconds(5);
    EXPECT_TRUE(Spawned());
    EXPECT_EQ(callbacks, 1);

    System().NeglectForcedLoader(loader, second);
    Seconds(2.5);
    EXPECT_FALSE(Spawned());
    EXPECT_EQ(Copies(), 0);
}

TEST_F(Streaming, EachAreaKeepsItsOwnUnloadWaitAmongOthers) {
    std::vector<Ref<AddressableLoader>> areas;
    // With 30 between the areas and an outer band of 14, the camera can keep only one of them at a
    // time.
    for (const float x : {0.f, 30.f, 60.f, 90.f}) {
        MakeArea({1});
        loader->GetTransform().SetPosition({x, 0, 0});
        areas.push_back(loader);
    }
    const auto copies = [&] {
        std::vector<int> counts;
        for (const auto& area : areas) counts.push_back(area->GetTransform().ChildCount());
        return counts;
    };
    // A reference to the live jobs, so the sizes checked below are always the current ones.
    const auto& jobs = System().GetAutoLoader().GetActiveJobs();
    for (const float x : {0.f, 30.f, 60.f, 90.f}) LookFrom(x);
    EXPECT_EQ(jobs.size(), 3);

    // Holding the second area by hand cancels its wait and no other.
    Visitor visitor;
    System().MaintainLoader(areas[1], visitor);
    EXPECT_EQ(jobs.size(), 2);
    EXPECT_FALSE(jobs.contains(areas[1]));

    // Back at the third, its wait ends and the last one's begins; the first one's goes on.
    LookFrom(60, 0.5);
    EXPECT_EQ(jobs.size(), 2);
    EXPECT_TRUE(jobs.contains(areas[0]) && jobs.contains(areas[3]));
    // Counted from the first look, the first area was left at about 0.3 seconds and the last at
    // about 1.2. It is now about 2.5, so with a delay of 2 only the first is due; one more second
    // passes the last one's 3.2 as well.
    Seconds(0.8);
    EXPECT_EQ(copies(), (std::vector{0, 1, 1, 1}));
    Seconds(1);
    EXPECT_EQ(copies(), (std::vector{0, 1, 1, 0}));
    EXPECT_TRUE(jobs.empty());

    // Let go, the held area waits out its delay like any other.
    System().NeglectForcedLoader(areas[1], visitor);
    LookFrom(60, 1.5);
    EXPECT_EQ(copies(), (std::vector{0, 1, 1, 0}));
    Seconds(1);
    EXPECT_EQ(copies(), (std::vector{0, 0, 1, 0}));
}

TEST_F(Streaming, AManualAreaIgnoresTheCameraAndUnloadsAtOnce) {
    // These fields replace the default ones, the delay of 2 included. The camera then looks
    // straight at the area without loading it, and the null activator is accepted for both forced
    // calls.
    MakeArea({2}, "fish", R"({"loadOnlyManually": true})");
    LookFrom(0);
    EXPECT_EQ(Copies(), 0);
    System().ForceLoadAndActivate(loader, nullptr);
    Seconds(0.2);
    EXPECT_EQ(Copies(), 2);
    System().ForceUnloadAndDeactivate(loader, nullptr);
    Frames();
    EXPECT_EQ(Copies(), 0);
}

TEST_F(Streaming, EmptyBrokenAndDestroyedAreasDoNoHarm) {
    MakeArea({0});
    LookFrom(0);
    EXPECT_EQ(loader->LoadingState(), AssetLoadingState::None);

    MakeArea({2}, "missing");
    LookFrom(0);
    // A template that cannot be found still ends the loading, so the area does not hang in
    // Loading; its pool is merely empty and two errors are logged.
    EXPECT_EQ(loader->LoadingState(), AssetLoadingState::Loaded);
    EXPECT_EQ(RPool::Spawn(pools.back()), nullptr);
    EXPECT_EQ(log.TakeErrors().size(), 2);

    LookFrom(100);
    // Only the second area waits here: the one with no copies was never loaded and has nothing to
    // unload.
    EXPECT_EQ(System().GetAutoLoader().GetActiveJobs().size(), 1);
    Destroy(loader->GetObject());
    Frames();
    EXPECT_TRUE(System().GetAutoLoader().GetActiveJobs().empty());

    // So many copies cannot all be made in 0.1 seconds, which lets the loader be destroyed in the
    // middle of its work. No copy may turn up afterwards.
    MakeArea({100});
    LookFrom(0, 0.1);
    EXPECT_EQ(loader->LoadingState(), AssetLoadingState::Loading);
    Destroy(loader->GetObject());
    Seconds(3);
    EXPECT_EQ(FindObjectNamed("Fish"), nullptr);
}

TEST_F(Streaming, TheLoadingCheckAgreesWithTheFullOneWhereverLoadingLooks) {
    const DistanceChecker checker;
    Shoal& content = Spawn(R"({"name": "Content"})").Add<Shoal>();
    Plot plot;
    plot.spawnables.push_back(&content);
    const auto agree = [&](const std::optional<Vec3>& lookPoint) {
        const DistanceLoadingType full = checker.CheckDistance(plot, lookPoint).loadingType;
        const DistanceLoadingType quick = checker.CheckLoading(plot, lookPoint);
        // Loaded, loadable and no verdict lead to the same pass; only the unload differs.
        if (plot.state == AssetLoadingState::Loaded)
            return (quick == DistanceLoadingType::Unloadable) == (full == DistanceLoadingType::Unloadable);
        return quick == full;
    };
    int unloadable = 0;
    // The plain pass has to come first, because the reported zoom stays in force for everything
    // after it.
    for (const bool zoomed : {false, true}) {
        if (zoomed) CameraZoomControllerEventBus::OnCameraZoomCalculated.Invoke(27, 93);
        for (const AssetLoadingState state : {AssetLoadingState::None, AssetLoadingState::Loading,
                                              AssetLoadingState::Loaded, AssetLoadingState::Unloading}) {
            for (const SpawnableState spawned : {SpawnableState::Spawned, SpawnableState::Despawned}) {
                // A broken offset puts the loader in no band at all.
                for (const float offset : {0.f, 3.5f, std::numeric_limits<float>::quiet_NaN()}) {
                    // In steps of a quarter, so as to land on the edges of the bands.
                    for (int step = 0; step < 240; ++step) {
                        plot.state = state;
                        content.state = spawned;
                        plot.offset = offset;
                        plot.position = {step / 4.f, 0, step / 8.f};
                        ASSERT_TRUE(agree(Vec3{0, 0, 0}))
                            << zoomed << ' ' << EnumName(state) << ' ' << EnumName(spawned) << ' ' << step;
                        ASSERT_TRUE(agree(std::nullopt));
                        // Guards against an empty agreement: if no position were ever unloadable,
                        // the comparison for loaded areas would hold without proving anything.
                        unloadable += checker.CheckLoading(plot, Vec3{0}) == DistanceLoadingType::Unloadable;
                    }
                }
            }
        }
    }
    EXPECT_GT(unloadable, 0);
}

TEST(LoaderSet, ALoaderThatTookADeadOnesSlotIsToldApartFromIt) {
    const Handle dead{7, 1};
    const Handle successor{7, 2};
    // Both share slot 7 and differ in the second number alone. Erasing in either order shows that
    // neither hides the other, while 3 stays untouched throughout.
    for (const auto& [first, second] : {std::pair(dead, successor), std::pair(successor, dead)}) {
        LoaderSet set;
        set.Insert(Handle{3, 1});
        set.Insert(dead);
        set.Insert(successor);
        EXPECT_FALSE(set.Contains(Handle{7, 3}));
        // A slot far beyond those inserted must simply be absent.
        EXPECT_FALSE(set.Contains(Handle{900, 1}));

        EXPECT_TRUE(set.Erase(first));
        EXPECT_FALSE(set.Erase(first));
        EXPECT_FALSE(set.Contains(first));
        EXPECT_TRUE(set.Contains(second));
        EXPECT_TRUE(set.Erase(second));
        EXPECT_FALSE(set.Contains(second));
        EXPECT_TRUE(set.Contains(Handle{3, 1}));
    }
}

TEST_F(Streaming, APoolHandsOutInTurnAndSkipsTheDestroyed) {
    const Guid pool = Guid::NewGuid();
    for (const char* name : {"a", "gone", "b"})
        RPool::AddToPool(pool, Object::Create(name, &camera->GetTransform()), false);
    Destroy(camera->GetTransform().Child(1).GetObject());
    Frames();
    Object* first = RPool::Spawn(pool);
    EXPECT_TRUE(first->ActiveSelf());
    RPool::Despawn(*first);
    // A second despawn must not queue the object twice. The pool goes from a, b to b, a after the
    // return, so it hands out b, then a, then nothing; a double entry would give a once more.
    RPool::Despawn(*first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(RPool::Spawn(pool)->Name(), "b");
    EXPECT_EQ(RPool::Spawn(pool)->Name(), "a");
    EXPECT_EQ(RPool::Spawn(pool), nullptr);
}

TEST_F(Streaming, AReusedJobWaitsOutItsNewLoadersDelay) {
    const auto& display = Spawn(R"({"text": "", "components": {"JobDisplay": {"jobText": "."}}})").Require<Text>();
    MakeArea({1});
    LookFrom(0);
    LookFrom(100, 1);
    EXPECT_EQ(display.GetText(), "Unloader: Area, Status: Active");
    const Ref<AddressableLoader> kept = loader;
    // Ends the first wait after 1 of its 2 seconds. If the job kept its old delay, or added that
    // second to the next 4.5, the second area would be gone before its 5 seconds and the check for
    // one copy would fail.
    System().MaintainLoader(kept, nullptr);

    MakeArea({1}, "fish", R"({"delay": 5})");
    LookFrom(0);
    LookFrom(100, 4.5);
    EXPECT_EQ(Copies(), 1);
    Seconds(1);
    EXPECT_EQ(Copies(), 0);
    EXPECT_EQ(kept->LoadingState(), AssetLoadingState::Loaded);
    EXPECT_EQ(display.GetText(), "");
}

TEST_F(Streaming, CopiesAreAnnouncedAndComeAsTheTypeAskedFor) {
    using Texts = RMemoryLoader<Text>;
    WriteContent("templates/label.json", R"({"text": "Hello"})");
    std::string story;
    Texts::OnAssetLoading.Add(nullptr, [&] { story += "loading "; });
    Texts::OnAssetLoaded.Add(nullptr, [&] { story += "loaded "; });
    const auto tell = [&](const Text* copy) { story += copy ? copy->GetText() + " " : "none "; };
    // The fish has no Text, so its load is announced like the other, but the callback receives
    // null.
    for (const char* address : {"label", "fish"})
        Texts::InstantiateAsset(Template(address), tell, {}, kNoRotation, camera->GetTransform());
    Frames(2);
    EXPECT_EQ(std::exchange(story, {}), "loading loaded loading loaded Hello none ");

    EXPECT_TRUE(Texts::CreateAndInstantiateAssets(Template("label"), 0).Result().empty());
    const auto copies = Texts::CreateAndInstantiateAssets(Template("label"), 3);
    const auto original = Texts::CreateAsset(Template("label"));
    // The request for no copies was finished at once and silently, and the two for the label
    // together announce a single loading. Their results are read only after the frames below.
    EXPECT_EQ(story, "loading ");
    Frames(4);
    EXPECT_EQ(story, "loading loaded ");
    EXPECT_EQ(copies.Result().size(), 3);
    EXPECT_EQ(original.Result()->GetText(), "Hello");
}

TEST_F(Streaming, AReferenceNeedsALoaderWhichIgnoresPictures) {
    // The camera has no loader that the reference could belong to.
    EXPECT_THROW(camera->Add<AddressableSceneObject>().Register(), InvalidOperationError);
    MakeArea({1});
    loader->GetObject().Add<AddressableSprite>().Register();
    LookFrom(0);
    EXPECT_EQ(Copies(), 1);
}

TEST_F(Streaming, RaysMeasureTheGroundThatIsInView) {
    EXPECT_FALSE(CamTracker::CalculateWidthHeight());
    Spawn(R"({"position": [0, -1, 0], "components": {"BoxCollider": {"size": [200, 2, 200]}}})").SetLayer(3);
    Camera::Main()->SetFieldOfView(90);
    Seconds(0.1);
    const WidthHeight ground = CamTracker::CalculateWidthHeight().value();
    // The box's top is at -1 + 2 / 2 = 0, which is 20 below the camera. Half of 90 degrees reaches
    // 20 * tan(45) = 20 to each side, so 40 in all; the width follows by the aspect.
    EXPECT_NEAR(ground.Height(), 40, 0.1f);
    EXPECT_NEAR(ground.Width(), 40 * Camera::Main()->GetView().aspect, 0.1f);
}

TEST_F(Streaming, AGridFindsTheLoadersOfEveryCellThatAnAreaTouches) {
    GridManager grid(10);
    for (const float x : {-11, -1, 19, 20}) {
        MakeArea({});
        loader->GetTransform().SetPosition({x, 0, 5});
        grid.AddLoader(loader);
    }
    // The cells touched run from -10 to 20 and hold the loaders at -1 and 19. The one at -11 lies
    // in the cell before, and 20 already begins the next. The larger search would find all four,
    // but the last was removed.
    EXPECT_EQ(grid.GetLoadersInArea({5, 0, 5}, 12, 2).size(), 2);
    grid.RemoveLoader(loader);
    EXPECT_EQ(grid.GetLoadersInArea({5, 0, 5}, 100, 2).size(), 3);
}

}  // namespace

}  // namespace zarv
