/*
 * Drives scenes through the application's frames and checks lifecycle, searches, poses, tasks and
 * loading. Many tests build objects from JSON, run frames and compare a trace: probes append the
 * object's name and the callback to one shared string, and TakeTrace empties it, so a check covers
 * what happened since the one before. Destroy without a delay does its work late in the next
 * frame, so a test steps once before it looks for the result. The transform tests depend on the
 * order of reads as well, since reading a pose is what works it out.
 */
#include "engine/scene/scene.h"

#include <array>
#include <bit>
#include <cstdint>
#include <random>

#include "engine/async/wait.h"
#include "engine/core/static.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Has nothing to do with Component, so a search for it must find the right base inside a component
// of another type.
struct Noisy {
    virtual ~Noisy() = default;
};

struct Probe : Component, Noisy {
    // One string for all probes, so the order between objects shows; Static makes a restart reset
    // it.
    static inline Static<std::string> trace;
    static std::string TakeTrace() { return std::exchange(*trace, ""); }

    void Note(std::string_view callback) const { *trace += fmt::format("{}.{} ", GetObject().Name(), callback); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool) override { Note("pause"); }
};

// The lower order puts its callbacks ahead of a plain Probe's, even if its object comes later
// among the siblings.
struct EarlyProbe : Probe {
    static constexpr int kOrder = -1;
};

struct Ticking : Probe {
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
};

struct Faulty : Component {
    void OnUpdate() override { throw Error("leak in the hull"); }
};

struct Sleeper : Component {
    // Writes through the pointer once the wait is over; a task that is dropped before then leaves
    // the flag false.
    Task<> Sleep(bool* woke) {
        co_await Delay(0.1, Clock::Scaled);
        *woke = true;
    }
};

/// Made only where a search has not met it before.
struct LateProbe : Probe {};

// No search in these tests asks for it, so adding or switching it must leave kept answers as they
// are.
struct Pebble : Component {};

/// Switches another object on as it is switched on itself, amid the activation that reached it.
struct Waker : Probe {
    static inline Static<Ref<Object>> sleeper;

    // The base notes the enabling first, so in the trace the sleeper's callbacks follow this
    // component's own.
    void OnEnable() override {
        Probe::OnEnable();
        if (*sleeper) (*sleeper)->SetActive(true);
    }
};

/// Its `Component` comes after another base with virtual functions, so each update has to move `this` to the whole.
struct Astern : Noisy, Component {
    void OnFixedUpdate() override { ++fixed; }
    void OnLateUpdate() override { ++late; }

    int fixed = 0;
    int late = 0;
};

/// Takes its updates from its base.
struct AsternToo : Astern {};

/// Its `Noisy` is a virtual base, which lies after the members: further into it than a search's kept offsets reach.
struct Deep : Component, virtual Noisy {
    std::array<char, 40000> hold{};
};

class SceneTest : public EngineTest {
protected:
    SceneTest() { Register<Probe, EarlyProbe, Ticking, Faulty, LateProbe, Pebble, Astern, AsternToo, Waker, Deep>(); }
};

TEST_F(SceneTest, CallbacksComeInOrderAndAnErrorStopsOnlyItsOwn) {
    Object& fish = Spawn(R"({"name": "a", "components": {"Faulty": {}, "Ticking": {}}})");
    const Ref<Object> handle = fish;
    app->Step(0.03);
    EXPECT_EQ(Probe::TakeTrace(), "a.create a.enable a.start a.fixed a.update a.late ");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("a:Faulty: leak in the hull"));

    fish.Require<Faulty>().SetEnabled(false);
    // Marks the object: the handle holds and the updates still run in the coming frame, then
    // disable and destroy follow and the handle turns empty.
    Destroy(fish);
    EXPECT_TRUE(handle);
    app->Step(0.001);
    EXPECT_EQ(Probe::TakeTrace(), "a.update a.late a.disable a.destroy ");
    EXPECT_FALSE(handle);
}

TEST_F(SceneTest, UpdatesReachAComponentThatIsNotTheFirstBaseOfItsClass) {
    Object& fish = Spawn(R"({"name": "a", "components": {"Astern": {}, "AsternToo": {}}})");
    // Long enough for two fixed updates within the one frame.
    app->Step(0.05);
    EXPECT_EQ(fish.Require<Astern>().fixed, 2);
    EXPECT_EQ(fish.Require<Astern>().late, 1);
    EXPECT_EQ(fish.Require<AsternToo>().fixed, 2);
    EXPECT_EQ(fish.Require<AsternToo>().late, 1);
}

TEST_F(SceneTest, ActivityIsInheritedAndSearchesRespectIt) {
    Object& root = Spawn(R"({"name": "r", "active": false, "children": [
        {"name": "a", "components": {"Probe": {}}, "children": [
            {"name": "off", "active": false, "components": {"Probe": {}}}]},
        {"name": "b", "components": {"EarlyProbe": {}}}]})");
    // The root is off, so nothing below it counts as active, whatever its own switch says.
    EXPECT_EQ(FindInScenes<Noisy>(), nullptr);
    root.SetActive(true);
    // b precedes a by its order of -1; the child named off gets no callback, not even create,
    // because it is switched off itself.
    EXPECT_EQ(Probe::TakeTrace(), "b.create b.enable a.create a.enable ");
    EXPECT_EQ(root.FindAllInChildren<Noisy>().size(), 2u);
    EXPECT_EQ(root.FindAllInChildren<Noisy>(Search::IncludeInactive).size(), 3u);
    // Searches go by place in the hierarchy, not by the callback order, so a comes first.
    EXPECT_EQ(FindInScenes<Noisy>(), static_cast<Noisy*>(root.FindInChildren<Probe>()));

    app->SetPaused(true);
    // Moving b under an inactive object makes it inactive too, so it gets a disable right away.
    root.GetTransform().FindChild("b")->SetParent(root.GetTransform().FindChild("a/off"));
    EXPECT_EQ(Probe::TakeTrace(), "b.pause a.pause b.disable ");
}

TEST_F(SceneTest, AnActivationStartedByAnotherRunsWholeAndSoDoesTheRestOfTheFirst) {
    // The Waker on a switches z on in the middle of the root's activation. Within that inner run y
    // goes first by its order; then the root's run goes on with c, which could be lost if the
    // inner run overwrote the list of the outer.
    Object& sleeper = Spawn(R"({"name": "z", "active": false, "components": {"Probe": {}},
        "children": [{"name": "y", "components": {"EarlyProbe": {}}}]})");
    Object& root = Spawn(R"({"name": "r", "active": false, "children": [
        {"name": "a", "components": {"Probe": {}, "Waker": {}}},
        {"name": "b", "components": {"EarlyProbe": {}}}, {"name": "c", "components": {"Probe": {}}}]})");
    *Waker::sleeper = sleeper;
    // The second time, each list that an activation gathers its components in has been used before.
    std::string traces;
    // The second round has no create, since a component is created once, on its first activation.
    for (int round = 0; round < 2; ++round) {
        root.SetActive(true);
        traces += Probe::TakeTrace() + "| ";
        root.SetActive(false);
        // Switched off by hand, because the sleeper is not below the root.
        sleeper.SetActive(false);
        traces += Probe::TakeTrace() + "| ";
    }
    EXPECT_EQ(traces,
              "b.create b.enable a.create a.enable a.create a.enable y.create y.enable z.create z.enable c.create "
              "c.enable | b.disable a.disable a.disable c.disable y.disable z.disable | b.enable a.enable a.enable "
              "y.enable z.enable c.enable | b.disable a.disable a.disable c.disable y.disable z.disable | ");
}

TEST_F(SceneTest, SearchesFindTheRightComponentsAfterOneIsDestroyedFromTheMiddle) {
    Object& fish = Spawn(R"({"name": "a", "components": {"Probe": {}, "Ticking": {}, "EarlyProbe": {}}})");
    Probe& first = fish.Require<Probe>();
    EarlyProbe& last = fish.Require<EarlyProbe>();
    // The middle one of three goes, and the search must still give the last one by its unchanged
    // address.
    Destroy(fish.Require<Ticking>());
    app->Step(0.001);
    EXPECT_EQ(fish.Find<Ticking>(), nullptr);
    EXPECT_EQ(fish.Find<EarlyProbe>(), &last);
    EXPECT_THAT(fish.FindAll<Noisy>(), ElementsAre(static_cast<Noisy*>(&first), static_cast<Noisy*>(&last)));
    EXPECT_EQ(FindInScenes<EarlyProbe>(), &last);

    // Looked for in vain just above; adding it must replace that answer.
    Ticking& added = fish.Add<Ticking>();
    EXPECT_EQ(fish.Find<Ticking>(), &added);
    EXPECT_EQ(fish.FindAll<Noisy>().back(), static_cast<Noisy*>(&added));
}

TEST_F(SceneTest, ASearchFindsAnInterfaceThatLiesFarIntoItsComponentEveryTime) {
    Object& wreck = Spawn(R"({"name": "wreck", "components": {"Deep": {}, "Probe": {}}})");
    Object& hull = Spawn(R"({"name": "hull", "components": {"Deep": {}}})");
    // The language's own conversion gives the address that a search must arrive at.
    const auto noisy = [](Object& object) { return static_cast<Noisy*>(&object.Require<Deep>()); };
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(wreck.FindAll<Noisy>(), ElementsAre(noisy(wreck), static_cast<Noisy*>(&wreck.Require<Probe>())));
        EXPECT_EQ(hull.Find<Noisy>(), noisy(hull));
    }
}

// A search of all scenes keeps its answer until something changes that it could find; each step below asks again
// after one such change, with the answer of the step before still kept.
TEST_F(SceneTest, ASearchOfAllScenesSeesEveryChangeSinceItLastLooked) {
    Object& reef = Spawn(R"({"name": "reef", "children": [
        {"name": "a", "components": {"Probe": {}}},
        {"name": "b", "components": {"Probe": {}}},
        {"name": "shelf", "active": false}]})");
    Transform& a = *reef.GetTransform().FindChild("a");
    Transform& b = *reef.GetTransform().FindChild("b");
    Transform& shelf = *reef.GetTransform().FindChild("shelf");
    // Asks both searches, for all and for the first: with a and b active it gives a b | a.
    const auto names = [](Search search) {
        std::string found;
        for (const Probe* probe : FindAllInScenes<Probe>(search)) found += probe->GetObject().Name() + " ";
        if (const Probe* first = FindInScenes<Probe>(search)) found += "| " + first->GetObject().Name();
        return found;
    };
    Object* coral = nullptr;
    // Run in order, each from the state the one before left: coral, for one, is set by the sixth
    // change and destroyed by the last.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a b | a", [] {}},
        {"b | b", [&] { a.GetObject().SetActive(false); }},
        {"a b | a", [&] { a.GetObject().SetActive(true); }},
        {"b a | b", [&] { a.SetAsLastSibling(); }},
        {"a | a", [&] { b.SetParent(&shelf); }},
        {"a c | a", [&] { coral = &Spawn(R"({"name": "c", "components": {"Probe": {}}})"); }},
        {"reef a c | reef", [&] { reef.Add<Probe>(); }},
        {"reef c | reef",
         [&] {
             Destroy(a.GetObject().Require<Probe>());
             app->Step(0.001);
         }},
        {"c | c",
         [&] {
             // The first found is now the reef's own probe, so c remains.
             Destroy(*FindInScenes<Probe>());
             app->Step(0.001);
         }},
        {"",
         [&] {
             Destroy(*coral);
             app->Step(0.001);
         }},
    };
    for (const auto& [expected, change] : changes) {
        change();
        EXPECT_EQ(names(Search::ActiveOnly), expected) << "after the change to " << expected;
    }
}

// A kept search stands through changes to what it cannot find, however many, and still sees a change that reaches its
// components only through an object above them.
TEST_F(SceneTest, AKeptSearchOfAllScenesSeesChangesAboveItsComponentsAmidOtherChanges) {
    // The probe on a hangs one level deeper, under den, so the changes to den below do not touch
    // a's own object.
    Object& reef = Spawn(R"({"name": "reef", "children": [
        {"name": "den", "children": [{"name": "a", "components": {"Probe": {}}}]},
        {"name": "b", "components": {"Probe": {}}}]})");
    Object& rocks = Spawn(R"({"name": "rocks", "active": false, "components": {"Pebble": {}}})");
    Transform& den = *reef.GetTransform().FindChild("den");
    const auto names = [] {
        std::string found;
        for (const Probe* probe : FindAllInScenes<Probe>()) found += probe->GetObject().Name() + " ";
        if (const Probe* first = FindInScenes<Probe>()) found += "| " + first->GetObject().Name();
        return found;
    };
    // Leaves the rocks as they were, and puts one more pebble before the other roots, so places
    // shift but the probes found stay the same.
    const auto stirTheRocks = [&] {
        const bool on = rocks.ActiveSelf();
        rocks.SetActive(!on);
        rocks.SetActive(on);
        Spawn(R"({"name": "pebble", "components": {"Pebble": {}}})").GetTransform().SetSiblingIndex(0);
    };
    // The rocks are off when den moves under them, which hides a; switching them on brings it
    // back, between b and late because the rocks were spawned after the reef and before late.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a b | a", [] {}},
        {"b | b", [&] { den.GetObject().SetActive(false); }},
        {"a b | a", [&] { den.GetObject().SetActive(true); }},
        {"b a | b", [&] { den.SetAsLastSibling(); }},
        {"b | b", [&] { den.SetParent(&rocks.GetTransform()); }},
        {"b late | b", [&] { Spawn(R"({"name": "late", "components": {"LateProbe": {}}})"); }},
        {"b a late | b", [&] { rocks.SetActive(true); }},
        {"a late | a",
         [&] {
             Destroy(reef.GetTransform().FindChild("b")->GetObject());
             app->Step(0.001);
         }},
        {"late | late",
         [&] {
             Destroy(den.GetObject());
             app->Step(0.001);
         }},
    };
    for (const auto& [expected, change] : changes) {
        change();
        EXPECT_EQ(names(), expected) << "after the change to " << expected;
        stirTheRocks();
        EXPECT_EQ(names(), expected) << "after the rocks were stirred, at " << expected;
    }
    // More changes than are kept in memory come after one that the search must see.
    FindInScenes<LateProbe>()->GetObject().SetActive(false);
    // An even count, so the rocks end as they began.
    for (int time = 0; time < 5000; ++time) rocks.SetActive(!rocks.ActiveSelf());
    EXPECT_EQ(names(), "");
}

TEST_F(SceneTest, AKeptSearchOfAllScenesSeesInactiveObjectsComeAndGo) {
    Object& reef = Spawn(R"({"name": "reef", "children": [{"name": "off", "active": false}]})");
    Transform& off = *reef.GetTransform().FindChild("off");
    EXPECT_TRUE(FindAllInScenes<Probe>(Search::IncludeInactive).empty());
    off.GetObject().Add<Probe>();
    EXPECT_EQ(FindInScenes<Probe>(Search::IncludeInactive), &off.GetObject().Require<Probe>());
    EXPECT_EQ(FindInScenes<Probe>(), nullptr);
    // An answer kept over the restart would point at a component that is gone.
    Restart();
    EXPECT_EQ(FindInScenes<Probe>(Search::IncludeInactive), nullptr);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPose) {
    Transform& boat = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})").GetTransform();
    Transform& crab = Spawn(R"({"position": [0, 0, 1]})").GetTransform();
    crab.SetParent(&boat, KeepPose::Local);
    // Scaled by 2 and turned 90 degrees about y, the local (0, 0, 1) becomes (2, 0, 0), and 10 + 2
    // = 12.
    EXPECT_LT(glm::distance(crab.Position(), Vec3(12, 0, 0)), 1e-4f);
    boat.SetPosition({20, 0, 0});
    // Without its parent the crab has to take over what it had from it: the place 20 + 2, the turn
    // and the scale.
    crab.SetParent(nullptr, KeepPose::World);
    EXPECT_LT(glm::distance(crab.LocalPosition(), Vec3(22, 0, 0)), 1e-4f);
    EXPECT_NEAR(crab.EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(crab.LocalScale(), Vec3(2));
    // A transform under itself would make a cycle.
    EXPECT_THROW(boat.SetParent(&boat), InvalidOperationError);
}

TEST_F(SceneTest, ARotationSetUnderATurnedParentIsTheLibrarysToTheLastBit) {
    Transform& boat = Spawn(R"({"position": [10, 0, 0], "rotation": [10, 70, -5], "scale": 2})").GetTransform();
    Transform& crab = Spawn(R"({"position": [0, 0, 1]})").GetTransform();
    crab.SetParent(&boat, KeepPose::Local);
    // Compared as bits, because == on floats takes 0 and -0 as equal.
    const auto bits = [](Quat rotation) {
        return std::array{std::bit_cast<std::uint32_t>(rotation.w), std::bit_cast<std::uint32_t>(rotation.x),
                          std::bit_cast<std::uint32_t>(rotation.y), std::bit_cast<std::uint32_t>(rotation.z)};
    };
    std::mt19937 random(3);
    std::uniform_real_distribution<float> part(-1, 1);
    for (int draw = 0; draw < 2000; ++draw) {
        // Every other draw the boat has turned too, so that its own pose is worked out on the way.
        if (draw % 2 == 1) boat.SetLocalRotation(glm::normalize(Quat(part(random), part(random), part(random), 1)));
        // At the root the world rotation is the local one, read here without working the pose out.
        const Quat above = boat.LocalRotation();
        // The fixed 1 keeps the axis from having zero length; an angle of up to 7 radians goes
        // past a full turn.
        const Quat rotation = glm::angleAxis(part(random) * 7, glm::normalize(Vec3(part(random), 1, part(random))));
        crab.SetRotation(rotation);
        // The world rotation is the parent's times the local one, so the local one is the parent's
        // inverse times the world's; for a unit quaternion the conjugate is that inverse.
        ASSERT_EQ(bits(crab.LocalRotation()), bits(glm::normalize(glm::conjugate(above) * rotation))) << draw;
    }
}

TEST_F(SceneTest, AMoveReachesEveryLevelBelowWhicheverWereReadSinceTheLast) {
    Transform& boat = Spawn(R"({"position": [10, 0, 0]})").GetTransform();
    Transform& crab = Spawn(R"({"position": [0, 0, 1]})").GetTransform();
    Transform& claw = Spawn(R"({"position": [0, 1, 0]})").GetTransform();
    crab.SetParent(&boat, KeepPose::Local);
    claw.SetParent(&crab, KeepPose::Local);
    // A read is what works a stale pose out, so where these calls stand, and which transform they
    // ask, is part of the test.
    const auto expectAt = [](const Transform& transform, Vec3 position) {
        EXPECT_LT(glm::distance(transform.Position(), position), 1e-4f) << transform.GetObject().Name();
    };
    // Between two moves of the boat, nothing below it is read, then only the crab, then everything.
    expectAt(claw, {10, 1, 1});
    boat.SetPosition({20, 0, 0});
    expectAt(boat, {20, 0, 0});
    boat.SetPosition({30, 0, 0});
    expectAt(boat, {30, 0, 0});
    const std::uint32_t clawRevision = claw.Revision();
    boat.SetPosition({40, 0, 0});
    // The revision must change with a move above it, though the claw's place has not been read
    // since.
    EXPECT_NE(claw.Revision(), clawRevision);
    expectAt(claw, {40, 1, 1});
    boat.SetPosition({50, 0, 0});
    expectAt(crab, {50, 0, 1});
    boat.SetPosition({60, 0, 0});
    expectAt(claw, {60, 1, 1});
    crab.SetLocalPosition({0, 0, 2});
    expectAt(claw, {60, 1, 2});

    // One that was read before it came under the crab moves with it all the same.
    Transform& pearl = Spawn(R"({"position": [1, 0, 0]})").GetTransform();
    expectAt(pearl, {1, 0, 0});
    pearl.SetParent(&crab, KeepPose::Local);
    // Reads the boat alone, so the pearl has not been read in its new place when the boat moves;
    // it then stands at 70 + 1 along x and at the crab's 2 along z.
    expectAt(boat, {60, 0, 0});
    boat.SetPosition({70, 0, 0});
    expectAt(pearl, {71, 0, 2});
    expectAt(claw, {70, 1, 2});

    // A crab that the boat's move has left stale still takes all below it along when it moves itself.
    boat.SetPosition({80, 0, 0});
    crab.SetLocalPosition({0, 0, 3});
    expectAt(claw, {80, 1, 3});
    expectAt(pearl, {81, 0, 3});
}

// A rope that writes its knot's place only when something below it is read, as a tail does with its bones.
struct Rope : DeferredPose {
    Transform* knot = nullptr;
    Vec3 place{0};
    int writes = 0;
    // Runs in the middle of a read, and moves the knot just as an outside call would.
    void WriteDeferredPose() override {
        ++writes;
        knot->SetLocalPosition(place);
    }
};

TEST_F(SceneTest, ADeferredPoseIsWrittenOnceBeforeAnyReadBelowItAndNeverIfForgotten) {
    Transform& boat = Spawn(R"({"position": [10, 0, 0]})").GetTransform();
    Transform& knot = Spawn(R"({"position": [0, 0, 1]})").GetTransform();
    Transform& hook = Spawn(R"({"position": [0, 1, 0]})").GetTransform();
    knot.SetParent(&boat, KeepPose::Local);
    hook.SetParent(&knot, KeepPose::Local);
    Rope rope;
    rope.knot = &knot;
    const auto expectAt = [](const Transform& transform, Vec3 position) {
        EXPECT_LT(glm::distance(transform.Position(), position), 1e-4f) << transform.GetObject().Name();
    };

    // Read from below, with everything fresh before: the write comes first, and only once.
    expectAt(hook, {10, 1, 1});
    rope.place = {0, 0, 2};
    knot.DeferPose(&rope);
    // Neither the knot's own local position nor the boat above it calls for the write.
    EXPECT_EQ(knot.LocalPosition(), Vec3(0, 0, 1));
    expectAt(boat, {10, 0, 0});
    EXPECT_EQ(rope.writes, 0);
    // The revision is a read too: the write has to come first, or the number would miss the
    // change.
    const std::uint32_t hookRevision = hook.Revision();
    EXPECT_EQ(rope.writes, 1);
    expectAt(hook, {10, 1, 2});
    expectAt(knot, {10, 0, 2});
    EXPECT_EQ(rope.writes, 1);

    // Deferred again under a boat that has moved since, and then forgotten: never written, and below it moves.
    boat.SetPosition({20, 0, 0});
    rope.place = {0, 0, 3};
    knot.DeferPose(&rope);
    knot.DeferPose(nullptr);
    // Differs because of the boat's move; the knot keeps its earlier z of 2.
    EXPECT_NE(hook.Revision(), hookRevision);
    expectAt(hook, {20, 1, 2});
    EXPECT_EQ(rope.writes, 1);

    // Of two knots that wait, the one that dies takes only its own writer with it.
    Transform& other = Spawn(R"({"position": [0, 0, 1]})").GetTransform();
    other.SetParent(&boat, KeepPose::Local);
    Rope dropped;
    dropped.knot = &other;
    other.DeferPose(&dropped);
    knot.DeferPose(&rope);
    // The writer named dropped still waits at this moment, and the destruction must take it off
    // without a write.
    Destroy(other.GetObject());
    Frames();
    expectAt(hook, {20, 1, 3});
    EXPECT_EQ(rope.writes, 2);
    EXPECT_EQ(dropped.writes, 0);
}

TEST_F(SceneTest, ATaskOutlastsItsOwnersDeactivationButNotItsDestruction) {
    bool inactiveWoke = false;
    bool destroyedWoke = false;
    Object& inactive = Object::Create("inactive");
    Object& destroyed = Object::Create("destroyed");
    inactive.Add<Sleeper>().Sleep(&inactiveWoke).Forget();
    destroyed.Add<Sleeper>().Sleep(&destroyedWoke).Forget();
    // Off before the wait of 0.1 is over, and still the task goes on; the other owner is destroyed
    // at 0.05, halfway through the same wait.
    inactive.SetActive(false);
    Destroy(destroyed, 0.05f);
    Seconds(1);
    EXPECT_TRUE(inactiveWoke);
    EXPECT_FALSE(destroyedWoke);
}

TEST_F(SceneTest, ASingleLoadReplacesAllButWhatOutlivesScenes) {
    WriteContent("scenes/reef.json", R"({"objects": [{"name": "reef", "components": {"Probe": {}}}]})");
    WriteContent("scenes/cave.json", R"({"objects": [{"name": "cave"}]})");
    WriteContent("scenes/broken.json", R"({"objects": [{"name": "half"}, {"components": {"Nope": {}}}]})");
    // Each root is expanded just before it is built: the first is built by the time the second's base is missed.
    WriteContent("scenes/torn.json", R"({"objects": [{"name": "half"}, {"extends": "missing"}]})");
    const Ref<Object> old = Spawn(R"({"name": "old", "components": {"Probe": {}}})");
    const Ref<Object> kept = Object::Create("kept");
    KeepAcrossScenes(*kept);
    Frames();
    Probe::TakeTrace();

    std::vector<int> liveAfter;
    // A failed load is logged and leaves the running scene in place; equal counts after both show
    // that neither kind of failure leaves more objects behind than the other.
    for (const std::string broken : {"broken", "torn"}) {
        Scenes::Load(broken);
        Frames(3);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("scenes/" + broken + ".json"))) << broken;
        EXPECT_FALSE(FindObjectNamed("half")) << broken;
        liveAfter.push_back(Tracked::LiveCount());
    }
    EXPECT_TRUE(old);
    EXPECT_EQ(liveAfter.front(), liveAfter.back());

    // Both calls return before the loading is done; the single load clears the old scene, then the
    // cave is added beside the reef.
    Scenes::Load("reef");
    const SceneLoad cave = Scenes::Load("cave", LoadMode::Additive);
    EXPECT_LT(cave.Progress(), 1);
    ASSERT_TRUE(RunUntil([&] { return cave.IsDone(); }));
    EXPECT_EQ(cave.Progress(), 1);
    // The old scene is gone before the new one is created; kept and cave bear no probe and so
    // leave no trace.
    EXPECT_EQ(Probe::TakeTrace(), "old.disable old.destroy reef.create reef.enable reef.start ");
    EXPECT_TRUE(kept && FindObjectNamed("cave"));
    EXPECT_EQ(Scenes::Main().Name(), "reef");
}

TEST_F(SceneTest, AQuitHookCanRefuseWhileItsOwnerLives) {
    Object& guard = Object::Create("guard");
    Application::AddQuitHook(&guard, [] { return false; });
    EXPECT_FALSE(app->TryQuit());
    // The hook goes with its owner, and with it the refusal.
    Destroy(guard);
    Frames();
    EXPECT_TRUE(app->TryQuit());
}

TEST_F(SceneTest, ASecondStartIsFreshAndLeaksAreReported) {
    // Outlives the restart because it is a static; the handler added in the first run must still
    // be gone.
    static Event<> event;
    event.Add(nullptr, [] {});
    Spawn(R"({"components": {"Probe": {}}})");
    Frames();
    Restart();
    EXPECT_TRUE(event.Empty());
    EXPECT_EQ(*Probe::trace, "");
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre());

    // Lives in the test, not in a scene, so the restart cannot end it and has to report it as the
    // one object left.
    const Tracked straggler;
    Restart();
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("1 objects")));
}

}  // namespace
}  // namespace zarv
