/*
 * Checks trigger contacts, spatial queries, shape overlaps and rigid bodies against distances
 * worked out by hand. Ball() puts sphere colliders into the scene, ContactLog writes down what its
 * object hears, and Heard() runs three frames, then hands over the log and empties it, so that a
 * check sees what followed the one before. Query tests ask Physics directly, some with no frame
 * after a change, and shape tests compare CollisionShape values without any objects. Two spheres
 * touch when their centres are no farther apart than the sum of their radii, which explains most
 * of the positions chosen.
 */
#include "engine/physics/physics.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>

#include "engine/core/json.h"
#include "engine/physics/bounds_apart.h"
#include "engine/physics/collision_world.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Enters and exits are kept as text in the order in which they are told, such as "enter Fish".
// Stays are counted, one for each contact in each step after the one that told its enter.
class ContactLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override { lines.push_back("enter " + other.GetObject().Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.GetObject().Name()); }

    std::vector<std::string> lines;
    int stays = 0;
};

class Swallower : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        ++swallowed;
        other.GetObject().SetActive(false);
        // It switches itself off while it is still being told of contacts. The telling has to end
        // there, or the count would run past the capacity.
        if (swallowed == capacity) GetObject().SetActive(false);
    }

    int capacity = 2;
    int swallowed = 0;
};

/// Writes what it hears begin into a shared list, and may change its object's components as it does.
class Reshaper : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        heard->push_back(name + " " + other.GetObject().Name());
        // The function is taken out before it is called, so it runs for the first contact and not
        // again, and it is held by a temporary while it changes the components around it.
        if (onEnter) std::exchange(onEnter, {})();
    }

    std::string name;
    // Not owned, and written through without a check, so it has to be set before the first contact
    // is told.
    std::vector<std::string>* heard = nullptr;
    std::function<void()> onEnter;
};

class PhysicsTest : public EngineTest {
protected:
    // The object is placed before its collider is added, so the collider does not start out at the
    // origin and then jump. The radius and the trigger flag are set in the callback given to Add.
    SphereCollider& Ball(const std::string& name, Vec3 position, float radius, bool isTrigger = false) {
        Object& object = Object::Create(name);
        object.GetTransform().SetPosition(position);
        return object.Add<SphereCollider>([&](SphereCollider& ball) {
            ball.SetRadius(radius);
            ball.SetIsTrigger(isTrigger);
        });
    }

    // Three frames leave time for a change to be noticed and for stays to follow. The lines are
    // handed over and cleared, but stays run on, so tests that count them set them to 0 first.
    std::vector<std::string> Heard(ContactLog& contacts) {
        Frames(3);
        return std::exchange(contacts.lines, {});
    }
};

TEST_F(PhysicsTest, TriggersNoticeMovingResizingAndEnabling) {
    SphereCollider& sensor = Ball("Sensor", {0, 0, 0}, 1, true);
    SphereCollider& fish = Ball("Fish", {5, 0, 0}, 1);
    Transform& shoal = Object::Create("Shoal").GetTransform();
    fish.GetTransform().SetParent(&shoal);
    ContactLog& sensorLog = sensor.GetObject().Add<ContactLog>();
    ContactLog& fishLog = fish.GetObject().Add<ContactLog>();
    EXPECT_THAT(Heard(sensorLog), IsEmpty());

    // Only the parent moves. The fish goes from 5 to 1.5, within the 1 + 1 at which the two touch.
    shoal.SetPosition({-3.5f, 0, 0});
    EXPECT_THAT(Heard(sensorLog), ElementsAre("enter Fish"));
    EXPECT_THAT(fishLog.lines, ElementsAre("enter Sensor"));
    EXPECT_GT(sensorLog.stays, 0);

    // The reach shrinks to 0.25 + 1 = 1.25, short of the 1.5 between them. The scale of 4 below
    // brings the radius back to 1 and the fish into reach.
    sensor.SetRadius(0.25f);
    EXPECT_THAT(Heard(sensorLog), ElementsAre("exit Fish"));
    sensor.GetTransform().SetLocalScale(Vec3(4));
    EXPECT_THAT(Heard(sensorLog), ElementsAre("enter Fish"));

    // Off and on again with no step between: the contact starts anew with an enter, and no exit is
    // told for the old one.
    fish.SetEnabled(false);
    fish.SetEnabled(true);
    EXPECT_THAT(Heard(sensorLog), ElementsAre("enter Fish"));

    Destroy(fish.GetObject());
    // A contact that ends because the other collider is destroyed brings no exit.
    EXPECT_THAT(Heard(sensorLog), IsEmpty());
}

TEST_F(PhysicsTest, SolidsAloneMakeNoContactAndAJumpExitsBeforeItEnters) {
    Ball("Harbour", {20, 0, 0}, 2, true);
    Ball("Arena", {0, 0, 0}, 2, true);
    Ball("Rock", {0, 0, 0}, 2);
    SphereCollider& swimmer = Ball("Swimmer", {0, 0, 0}, 1);
    ContactLog& contacts = swimmer.GetObject().Add<ContactLog>();
    // The rock lies in the same place as the arena, but neither it nor the swimmer is a trigger,
    // so the pair is not told.
    EXPECT_THAT(Heard(contacts), ElementsAre("enter Arena"));
    swimmer.GetTransform().SetPosition({20, 0, 0});
    // The harbour came into the world before the arena, yet the exit is told first: exits go ahead
    // of enters whatever the order of the colliders.
    EXPECT_THAT(Heard(contacts), ElementsAre("exit Arena", "enter Harbour"));
}

TEST_F(PhysicsTest, ContactsFollowWhatChangesWithoutAnythingMoving) {
    SphereCollider& sensor = Ball("Sensor", {0, 0, 0}, 1, true);
    SphereCollider& rock = Ball("Rock", {1.5f, 0, 0}, 1);
    SphereCollider& weed = Ball("Weed", {-1.5f, 0, 0}, 1);
    // Three from the rock, with radii that add to 2, so it must stay unheard throughout.
    Ball("Far", {4.5f, 0, 0}, 1, true);
    ContactLog& rockLog = rock.GetObject().Add<ContactLog>();
    EXPECT_THAT(Heard(rockLog), ElementsAre("enter Sensor"));

    sensor.SetIsTrigger(false);
    // With the flag off both are solid, which ends the contact although nothing has moved.
    EXPECT_THAT(Heard(rockLog), ElementsAre("exit Sensor"));
    sensor.SetIsTrigger(true);
    EXPECT_THAT(Heard(rockLog), ElementsAre("enter Sensor"));
    // Setting the place that it already has must not break the contact: the three steps that
    // follow bring three stays and no lines.
    sensor.GetTransform().SetPosition({0, 0, 0});
    rockLog.stays = 0;
    EXPECT_THAT(Heard(rockLog), IsEmpty());
    EXPECT_EQ(rockLog.stays, 3);

    // Hearing begins where the contact already is: the weed has touched the sensor all along.
    ContactLog& weedLog = weed.GetObject().Add<ContactLog>();
    EXPECT_THAT(Heard(weedLog), ElementsAre("enter Sensor"));
    ContactLog& sensorLog = sensor.GetObject().Add<ContactLog>();
    // Both contacts are already followed for the sake of the rock's and the weed's own logs, so
    // the newcomer hears no enter. It does get the stays: two contacts over three steps make 6.
    EXPECT_THAT(Heard(sensorLog), IsEmpty());
    EXPECT_EQ(sensorLog.stays, 6);
    EXPECT_THAT(rockLog.lines, IsEmpty());
}

TEST_F(PhysicsTest, EachOfARowOfCollidersIsNoticedWhenItMovesOrIsResized) {
    // Enough of them that those at the front of the world's list and those at its end are looked at alike.
    constexpr int kRocks = 20;
    SphereCollider& sensor = Ball("Sensor", {0, 0, 0}, 1, true);
    ContactLog& contacts = sensor.GetObject().Add<ContactLog>();
    std::vector<SphereCollider*> rocks;
    for (int i = 0; i < kRocks; ++i) {
        // The rocks stand at 10, 13, 16 and so on up to 67, all out of the sensor's reach.
        rocks.push_back(&Ball("Rock" + std::to_string(i), {10 + 3 * static_cast<float>(i), 0, 0}, 1));
    }
    EXPECT_THAT(Heard(contacts), IsEmpty());
    for (SphereCollider* rock : rocks) {
        const std::string name = rock->GetObject().Name();
        rock->GetTransform().SetPosition({0, 1.5f, 0});
        EXPECT_THAT(Heard(contacts), ElementsAre("enter " + name));
        // The centres are 1.5 apart and the reach is now 1.25. The rock is left there, too small
        // to touch the sensor, so it does not disturb the rounds of those after it.
        rock->SetRadius(0.25f);
        EXPECT_THAT(Heard(contacts), ElementsAre("exit " + name));
    }
}

TEST_F(PhysicsTest, FieldsReadIntoAnEnabledColliderAreNoticed) {
    SphereCollider& sensor = Ball("Sensor", {0, 0, 0}, 1);
    SphereCollider& rock = Ball("Rock", {1.5f, 0, 0}, 1);
    ContactLog& sensorLog = sensor.GetObject().Add<ContactLog>();
    EXPECT_THAT(Heard(sensorLog), IsEmpty());
    // The field is written without its setter and the rock does not move, so the world has to see
    // the new flag for itself.
    ReadFieldText(R"({"isTrigger": true})", FieldOf(static_cast<Component&>(rock)));
    EXPECT_THAT(Heard(sensorLog), ElementsAre("enter Rock"));
    // A size read in place is measured once the collider next moves.
    ReadFieldText(R"({"radius": 0.1})", FieldOf(static_cast<Component&>(rock)));
    // With the new radius the reach is 1.1, short of 1.4. The old radius of 1 would still touch,
    // so the exit shows that the new size was taken up.
    rock.GetTransform().SetPosition({1.4f, 0, 0});
    EXPECT_THAT(Heard(sensorLog), ElementsAre("exit Rock"));
}

TEST_F(PhysicsTest, AColliderThatTurnsAndThenMovesKeepsItsNewShape) {
    BoxCollider& plank = Object::Create("Plank").Add<BoxCollider>([](BoxCollider& box) {
        box.SetSize({0.2f, 0.2f, 4});
        box.SetIsTrigger(true);
    });
    ContactLog& ballLog = Ball("Ball", {1.5f, 0, 0}, 0.5f).GetObject().Add<ContactLog>();
    EXPECT_THAT(Heard(ballLog), IsEmpty());
    // The plank is 4 long along z and 0.2 wide. Turned, it reaches 2 along x, past the near side
    // of the ball at 1.
    plank.GetTransform().SetRotation(AngleAxis(90, kUp));
    EXPECT_THAT(Heard(ballLog), ElementsAre("enter Plank"));
    // The plank now ends at 1.8 along x and its side is 0.2 from the ball's centre, within the
    // radius of 0.5. Had the move brought back the unturned shape, the gap would be 1.6 and an
    // exit would be heard.
    plank.GetTransform().SetPosition({-0.2f, 0, 0.3f});
    EXPECT_THAT(Heard(ballLog), IsEmpty());
    // The side is now 0.6 from the ball's centre, just beyond its radius.
    plank.GetTransform().SetPosition({-0.2f, 0, 0.7f});
    EXPECT_THAT(Heard(ballLog), ElementsAre("exit Plank"));
}

TEST_F(PhysicsTest, ACapsuleLaidAlongAnotherAxisStaysSoAsItTurns) {
    // A capsule along x, turned a quarter about z, lies along y: the turn of its own comes on top of its transform's.
    CapsuleCollider& eel = Object::Create("Eel").Add<CapsuleCollider>([](CapsuleCollider& capsule) {
        ReadFieldText(R"({"radius": 0.2, "height": 4, "axis": "X", "isTrigger": true})",
                      FieldOf(static_cast<Component&>(capsule)));
    });
    ContactLog& besideLog = Ball("Beside", {1.5f, 0, 0}, 0.5f).GetObject().Add<ContactLog>();
    ContactLog& aboveLog = Ball("Above", {0, 1.5f, 0}, 0.5f).GetObject().Add<ContactLog>();
    // Lying along x, the eel reaches 2 and so covers the ball at 1.5, while the one above is far
    // from its thin side.
    EXPECT_THAT(Heard(besideLog), ElementsAre("enter Eel"));
    EXPECT_THAT(aboveLog.lines, IsEmpty());

    eel.GetTransform().SetRotation(AngleAxis(90, kForward));
    EXPECT_THAT(Heard(besideLog), ElementsAre("exit Eel"));
    // Heard has already run the frames for both logs, so this one is just emptied. Calling Heard
    // again would run three more.
    EXPECT_THAT(std::exchange(aboveLog.lines, {}), ElementsAre("enter Eel"));
    // SetRotation replaces the quarter about z and does not add to it. The eel now lies along z
    // and reaches neither ball.
    eel.GetTransform().SetRotation(AngleAxis(90, kUp));
    EXPECT_THAT(Heard(aboveLog), ElementsAre("exit Eel"));
    EXPECT_THAT(besideLog.lines, IsEmpty());
}

TEST_F(PhysicsTest, TheWorldKeepsEveryShapeAndItsBoundsToTheBitAsCollidersMoveTurnAndGrow) {
    // The 17 floats are 3 + 4 + 3 + 1 of the shape and 3 + 3 of its bounds. Comparing them as
    // integers tells 0 from -0 and finds a difference in the last bit, which comparing floats with
    // a tolerance would let pass.
    const auto bits = [](const CollisionShape& shape, const WorldBounds& bounds) {
        return std::bit_cast<std::array<std::uint32_t, 17>>(std::array{
            shape.center.x, shape.center.y, shape.center.z, shape.rotation.w, shape.rotation.x, shape.rotation.y,
            shape.rotation.z, shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z, shape.radius,
            bounds.center.x, bounds.center.y, bounds.center.z, bounds.extents.x, bounds.extents.y, bounds.extents.z});
    };
    Transform& school = Object::Create("School").GetTransform();
    std::vector<Collider*> colliders;
    // The last argument serves for its type alone: decltype picks the collider to add, and the
    // value passed is not used. The colliders hang under the school, so its scale and turn reach
    // them all.
    const auto add = [&](const std::string& name, std::string_view fields, auto kind) -> Collider& {
        Object& object = Object::Create(name);
        object.GetTransform().SetParent(&school);
        Collider& collider = object.Add<decltype(kind)>(
            [&](Collider& each) { ReadFieldText(fields, FieldOf(static_cast<Component&>(each))); });
        colliders.push_back(&collider);
        return collider;
    };
    add("Pearl", R"({"radius": 0.3, "center": [0.5, 0, -1]})", SphereCollider{});
    Collider& crate = add("Crate", R"({"size": [1, 2, 3]})", BoxCollider{});
    add("Worm", R"({"radius": 0.2, "height": 3, "center": [0, 1, 0]})", CapsuleCollider{});
    add("Eel", R"({"radius": 0.25, "height": 4, "axis": "X", "isTrigger": true})", CapsuleCollider{});
    // This one has no parent, so what happens to the school must leave its entry as it was.
    colliders.push_back(&Ball("Drifter", {3, 0, 0}, 0.5f));

    const auto listens = [&](const Collider& collider) {
        // A binary search needs the places of the listeners in ascending order, so this leans on
        // the world keeping them sorted.
        return std::ranges::binary_search(CollisionWorld::Current().ListenerPlaces(),
                                          static_cast<std::uint32_t>(CollisionWorld::PlaceOf(collider)));
    };
    ContactLog* crateLog = nullptr;
    for (int frame = 0; frame < 12; ++frame) {
        // Moves alone, turns, and growth of the parent, which changes every child's scale.
        const auto step = static_cast<float>(frame);
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            Transform& transform = colliders[i]->GetTransform();
            transform.SetLocalPosition(transform.LocalPosition() + Vec3(0.1f * step, -0.07f, 0.03f * i));
            // Turns come in frames 1, 4, 7 and 10 and fall on every second collider. The crate has
            // index 1 and so is not turned here, just moved.
            if (frame % 3 == 1 && i % 2 == 0) transform.SetLocalRotation(FromEuler({7 * step, 11.f * i, -5 * step}));
        }
        // The growth differs by axis and comes in frames 2, 5, 8 and 11. In frame 5 the scale is
        // (1.5, 0.9, 1.05).
        if (frame % 3 == 2) school.SetLocalScale({1 + 0.1f * step, 0.9f, 1.3f - 0.05f * step});
        if (frame == 4) school.SetRotation(FromEuler({0, 33, 12}));
        // A listener that comes or goes on a collider that only moves is noticed at once.
        if (frame == 6) crateLog = &crate.GetObject().Add<ContactLog>();
        if (frame == 9) Destroy(*crateLog);
        Frames(1);
        // Entries are compared with shapes worked out afresh from the colliders, so the world is
        // brought up to date first.
        CollisionWorld::Current().Sync();
        for (const Collider* collider : colliders) {
            const CollisionWorld::Entry& entry =
                CollisionWorld::Current().Entries()[static_cast<std::size_t>(CollisionWorld::PlaceOf(*collider))];
            const CollisionShape shape = collider->Shape();
            EXPECT_EQ(bits(entry.shape, entry.Bounds()), bits(shape, shape.Bounds()))
                << collider->GetObject().Name() << " in frame " << frame;
        }
        // The log is there in frames 6, 7 and 8. In frame 9 it is destroyed before the step, so
        // the crate must already be off the list.
        EXPECT_EQ(listens(crate), frame >= 6 && frame < 9) << frame;
    }
}

TEST_F(PhysicsTest, ListenersKeepHearingWhenTheyTakeTheirPlacesAnew) {
    Ball("Zone", {0, 0, 0}, 5, true);
    std::vector<ContactLog*> logs;
    for (const char* name : {"First", "Second", "Third"}) {
        logs.push_back(&Ball(name, {0, 0, 0}, 0.5f).GetObject().Add<ContactLog>());
        EXPECT_THAT(Heard(*logs.back()), ElementsAre("enter Zone"));
    }
    // The last to come takes the place of the first, which goes quietly.
    logs[0]->Require<SphereCollider>().SetEnabled(false);
    for (ContactLog* log : logs) log->stays = 0;
    // The collider that was switched off hears no exit from the zone that it lay in.
    EXPECT_THAT(Heard(*logs[0]), IsEmpty());
    EXPECT_EQ(logs[0]->stays, 0);
    // The two that stay were told of the zone before. An enter here would mean that their contacts
    // were lost when the places changed.
    for (ContactLog* log : {logs[1], logs[2]}) {
        EXPECT_THAT(Heard(*log), IsEmpty());
        EXPECT_GT(log->stays, 0);
    }
    Ball("Buoy", {0, 0, 0}, 0.5f, true);
    EXPECT_THAT(Heard(*logs[2]), ElementsAre("enter Buoy"));

    // One that no longer listens is no longer looked for.
    Destroy(*logs[1]);
    Ball("Beacon", {0, 0, 0}, 0.5f, true);
    // The second object lost its log but kept its collider, so the world goes on holding it while
    // the third must still hear what comes.
    EXPECT_THAT(Heard(*logs[2]), ElementsAre("enter Beacon"));
}

TEST_F(PhysicsTest, ACallbackMaySwitchCollidersOff) {
    Swallower& mouth = Ball("Mouth", {0, 0, 0}, 5, true).GetObject().Add<Swallower>();
    // The fish lie at 0 to 3, all inside the mouth's radius of 5, so four contacts begin at once
    // and two of them have to be dropped on the way.
    for (int i = 0; i < 4; ++i) Ball("Fish", {i, 0, 0}, 0.2f);
    Frames(3);
    EXPECT_EQ(mouth.swallowed, mouth.capacity);
}

TEST_F(PhysicsTest, ComponentsThatACallbackAddsAreToldAtOnceAndThoseItDestroysFromTheNextStep) {
    SphereCollider& diver = Ball("Diver", {0, 0, 0}, 0.5f);
    std::vector<std::string> heard;
    const auto add = [&](const std::string& name) -> Reshaper& {
        Reshaper& reshaper = diver.GetObject().Add<Reshaper>();
        reshaper.name = name;
        reshaper.heard = &heard;
        return reshaper;
    };
    Reshaper& first = add("first");
    Reshaper& second = add("second");
    add("third");
    // Both changes are made in the middle of telling the cave. The new component has its name and
    // list before this callback returns, which it needs because it is told in the same step.
    first.onEnter = [&] {
        Destroy(second);
        add("late");
    };
    Ball("Cave", {0, 0, 0}, 2, true);
    Frames(3);
    // The destroyed one still hears this contact, and the late one comes last, in the order in
    // which the components were added.
    EXPECT_THAT(heard, ElementsAre("first Cave", "second Cave", "third Cave", "late Cave"));

    heard.clear();
    diver.GetTransform().SetPosition({10, 0, 0});
    Ball("Reef", {10, 0, 0}, 2, true);
    Frames(3);
    // By the next meeting the destroyed one is gone. The first has used up its function, so
    // nothing further is added.
    EXPECT_THAT(heard, ElementsAre("first Reef", "third Reef", "late Reef"));
}

TEST_F(PhysicsTest, OverlapsFillTheBufferNearestFirstFromTheAskedLayers) {
    // The balls are made out of order and the one at 2 goes on another layer, so neither the order
    // of creation nor distance alone gives the right answer.
    for (const int x : {4, 1, 9, 3, 2}) Ball(std::to_string(x), {x, 0, 0}, 0.5f).GetObject().SetLayer(x == 2 ? 0 : 1);
    std::array<Ref<Collider>, 2> found;
    // The balls at 1, 3 and 4 are on the asked layer and in reach, but the buffer holds two, so
    // the farthest is left out.
    ASSERT_EQ(Physics::OverlapSphere({0, 0, 0}, 5, found, LayerMask{1 << 1}), 2);
    EXPECT_EQ(found[0]->GetObject().Name(), "1");
    EXPECT_EQ(found[1]->GetObject().Name(), "3");

    const Vec3 plank(0.2f, 0.2f, 2);
    EXPECT_EQ(Physics::OverlapBox({7, 0, 0}, plank, kNoRotation, found), 0);
    // The plank's sizes are half extents. Turned, it spans 5 to 9 along x and meets the ball that
    // begins at 8.5, but not the one that ends at 4.5. Unturned, it spans 6.8 to 7.2 and meets
    // neither.
    EXPECT_EQ(Physics::OverlapBox({7, 0, 0}, plank, AngleAxis(90, kUp), found), 1);
}

TEST_F(PhysicsTest, QueriesStillFindEachColliderAfterOthersLeave) {
    std::vector<SphereCollider*> balls;
    for (int x = 0; x < 5; ++x) balls.push_back(&Ball(std::to_string(x), {3 * x, 0, 0}, 0.5f));
    balls[0]->SetEnabled(false);
    balls[2]->GetObject().SetActive(false);
    std::array<Ref<Collider>, 2> found;
    for (const int x : {1, 3, 4}) {
        ASSERT_EQ(Physics::OverlapSphere({3 * x, 0, 0}, 1, found), 1);
        EXPECT_EQ(found[0]->GetObject().Name(), std::to_string(x));
    }
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1, found), 0);
    // The ray passes the place where ball 0 was and has to go on to ball 1.
    ASSERT_TRUE(Physics::Raycast({-1, 0, 0}, kRight));
    EXPECT_EQ(Physics::Raycast({-1, 0, 0}, kRight)->collider->GetObject().Name(), "1");
}

TEST_F(PhysicsTest, QueriesCloseTogetherInOneStepEachFindWhatTheWorldHoldsAsTheyAsk) {
    // Asked between steps, as tentacles ask in a row, each a little way from the last and of other layers.
    std::vector<Object*> balls;
    for (const int x : {0, 1, 2, 3, 4}) {
        balls.push_back(&Ball(std::to_string(x), {x, 0, 0}, 0.4f).GetObject());
        balls.back()->SetLayer(x % 2);
    }
    Frames(1);
    std::array<Ref<Collider>, 4> found;
    const auto names = [&](int count) {
        std::vector<std::string> each;
        for (int i = 0; i < count; ++i) each.push_back(found[static_cast<std::size_t>(i)]->GetObject().Name());
        return each;
    };
    // Balls 0 and 2 are equally far away. Ball 1 is at the very centre but on the other layer.
    EXPECT_THAT(names(Physics::OverlapSphere({1, 0, 0}, 1, found, LayerMask{1 << 0})), ElementsAre("0", "2"));
    EXPECT_THAT(names(Physics::OverlapSphere({1.5f, 0, 0}, 1.2f, found, LayerMask{1 << 1})), ElementsAre("1", "3"));
    EXPECT_THAT(names(Physics::OverlapSphere({2.2f, 0, 0}, 0.3f, found)), ElementsAre("2"));
    // Ball 4 is 3.5 away and the reach is 3 + 0.4, so it is missed by 0.1.
    EXPECT_THAT(names(Physics::OverlapSphere({0.5f, 0, 0}, 3, found)), ElementsAre("0", "1", "2", "3"));

    // One that comes, and one that goes and gives its place in the world to the last, are seen by the next query.
    Ball("new", {1.2f, 0, 0}, 0.1f);
    // No frame has run since the ball was made, so the query itself has to take it in.
    EXPECT_THAT(names(Physics::OverlapSphere({1, 0, 0}, 0.5f, found)), ElementsAre("1", "new"));
    balls[1]->SetActive(false);
    EXPECT_THAT(names(Physics::OverlapSphere({1, 0, 0}, 0.5f, found)), ElementsAre("new"));
    // With ball 1 gone, balls 0 and 2 are both 1 away and within 1.2 + 0.4. Ball 3, at a distance
    // of 2, is not.
    EXPECT_THAT(names(Physics::OverlapSphere({1, 0, 0}, 1.2f, found)), ElementsAre("new", "0", "2"));
}

TEST_F(PhysicsTest, AQueryAskedStepAfterStepSeesWhatCameMovedAndWentInBetween) {
    // The same ball is asked about in every step, as a tentacle asks, while the world's leaves change around it.
    Object& near = Ball("near", {0.5f, 0, 0}, 0.3f).GetObject();
    Object& far = Ball("far", {40, 0, 0}, 0.3f).GetObject();
    std::array<Ref<Collider>, 4> found;
    const auto names = [&] {
        // Each call runs one frame and then asks the same question, so whatever is kept from the
        // last answer has to be renewed when the world changes.
        Frames(1);
        std::vector<std::string> each;
        const int count = Physics::OverlapSphere({0, 0, 0}, 1, found);
        for (int i = 0; i < count; ++i) each.push_back(found[static_cast<std::size_t>(i)]->GetObject().Name());
        return each;
    };
    EXPECT_THAT(names(), ElementsAre("near"));
    // Creeping within its leaf, then leaping out of the reach and back into it.
    near.GetTransform().SetPosition({1.2f, 0, 0});
    EXPECT_THAT(names(), ElementsAre("near"));
    // The reach is 1 + 0.3. A step of 0.2 takes the ball from 1.2, which touches, to 1.4, which
    // does not.
    near.GetTransform().SetPosition({1.4f, 0, 0});
    EXPECT_THAT(names(), IsEmpty());
    near.GetTransform().SetPosition({30, 0, 0});
    EXPECT_THAT(names(), IsEmpty());
    far.GetTransform().SetPosition({-0.9f, 0, 0});
    EXPECT_THAT(names(), ElementsAre("far"));
    // One that comes last takes the place of one that goes, and is followed there.
    Object& last = Ball("last", {0, 0.5f, 0}, 0.2f).GetObject();
    near.SetActive(false);
    // The later ball is nearer, 0.5 against 0.9, and so comes first.
    EXPECT_THAT(names(), ElementsAre("last", "far"));
    far.SetActive(false);
    EXPECT_THAT(names(), ElementsAre("last"));
    last.GetTransform().SetPosition({0, 25, 0});
    EXPECT_THAT(names(), IsEmpty());
    last.GetTransform().SetPosition({0, 0.5f, 0});
    near.SetActive(true);
    near.GetTransform().SetPosition({0, 0, -0.8f});
    // The ball that comes back was last at 30 and is moved in the same frame in which it is
    // switched on. It has to be found at 0.8, not at its old place.
    EXPECT_THAT(names(), ElementsAre("last", "near"));
    // A layer that changes while the collider is in the world is the one asked about.
    last.SetLayer(3);
    // No frame runs between the change of layer and this query.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1, found, LayerMask{1 << 3}), 1);
    EXPECT_EQ(found[0]->GetObject().Name(), "last");
}

TEST_F(PhysicsTest, ShapesOverlapByTheirTrueFormAndNotTheirBounds) {
    // A cube of half size 1 turned by 45 degrees: its corners reach 1.41 along x and z, but its
    // faces are 1 from the centre along the diagonals. Shapes set on a diagonal can lie within the
    // bounds and still miss it.
    const CollisionShape diamond{{0, 0, 0}, AngleAxis(45, kUp), {1, 1, 1}};
    const auto box = [](Vec3 at) { return CollisionShape{at, kNoRotation, Vec3(0.5f)}; };
    const auto ball = [](Vec3 at) { return CollisionShape{.center = at, .radius = 0.5f}; };
    const auto pill = [](Vec3 at) { return CollisionShape{at, AngleAxis(90, kForward), {0, 2, 0}, 0.5f}; };
    const std::pair<CollisionShape, bool> cases[] = {
        {ball({1.8f, 0, 0}), true}, {ball({1.2f, 0, 1.2f}), false}, {box({0, 0, 0}), true},
        {box({1.8f, 0, 0}), true},  {box({1.3f, 0, 1.3f}), false},  {pill({3.8f, 0, 0}), true},
        {pill({4, 0, 0}), false},   {pill({0, 1.4f, 0}), true},     {pill({0, 1.6f, 0}), false}};
    // The ball at (1.2, 0, 1.2) is 1.70 away along the diagonal, 0.70 beyond the face and so
    // outside its radius of 0.5. At 1.8 along x it is 0.39 from the corner and touches. Both
    // orders are tried, as the answer must not depend on which shape comes first.
    for (const auto& [shape, expected] : cases) {
        EXPECT_EQ(Overlaps(diamond, shape), expected) << shape.center.x << " " << shape.center.y;
        EXPECT_EQ(Overlaps(shape, diamond), expected) << shape.center.x << " " << shape.center.y;
    }

    // Two tilted boxes just into and just out of each other across the face of the larger one, whose normal is
    // a = (cos 30, sin 30, 0): the smaller reaches (cos 30 + sin 30 cos 20 + sin 30 sin 20) / 2 along it.
    const Vec3 across(std::cos(glm::radians(30.f)), std::sin(glm::radians(30.f)), 0);
    const CollisionShape wall{{0, 0, 0}, AngleAxis(30, kForward), Vec3(1)};
    // The half size of the wall plus the reach of the brick along the wall's normal, about 1 +
    // 0.753 = 1.753.
    const float touching =
        1 + (across.x + across.y * (std::cos(glm::radians(20.f)) + std::sin(glm::radians(20.f)))) / 2;
    const std::pair<float, bool> gaps[] = {{-0.05f, true}, {0.01f, false}, {0.2f, false}};
    for (const auto& [gap, expected] : gaps) {
        const CollisionShape brick{across * (touching + gap), AngleAxis(20, kRight), Vec3(0.5f)};
        EXPECT_EQ(Overlaps(wall, brick), expected) << gap;
        EXPECT_EQ(Overlaps(brick, wall), expected) << gap;
    }
}

TEST_F(PhysicsTest, ShapesWhoseBoundsLieClearlyApartNeverOverlap) {
    // Balls, boxes and capsules, turned every which way, set just within and just beyond each other's bounds along
    // each axis, with corners, edges and ends reaching out to the bounds.
    const std::array shapes = {
        CollisionShape{.center = {0.5f, -1, 2}, .radius = 0.7f},
        CollisionShape{{3, 0, -1}, AngleAxis(45, kUp), {1, 0.5f, 2}},
        CollisionShape{{-2, 1, 0}, FromEuler({17, -63, 129}), {0.3f, 0.3f, 0.3f}},
        CollisionShape{{1, 1, 1}, AngleAxis(90, kForward), {0, 1.5f, 0}, 0.25f},
        CollisionShape{{0, 4, -3}, glm::normalize(Quat(0.3f, -0.8f, 0.1f, 0.5f)), {0, 2, 0}, 0.1f},
        CollisionShape{{40, -7, 25}, FromEuler({35, 10, -70}), {2, 0.05f, 1}, 0.02f}};
    int apart = 0;
    int overlapping = 0;
    for (const CollisionShape& first : shapes) {
        for (CollisionShape second : shapes) {
            for (int axis = 0; axis < 3; ++axis) {
                for (const float side : {-1.f, 1.f}) {
                    // The distances run from slightly inside to well outside, with two close
                    // together on either side of a thousandth, to try the edge of what counts as
                    // clearly apart.
                    for (const float beyond : {-0.05f, 0.f, 9e-4f, 1.1e-3f, 3e-3f, 0.05f}) {
                        const WorldBounds firstBounds = first.Bounds();
                        Vec3 offset(0.1f * static_cast<float>(axis + 1));
                        // Along the tested axis the bounds are exactly this far beyond each other.
                        // The other two axes are shifted by just 0.1 to 0.3, so they do not
                        // separate the pair by themselves.
                        offset[axis] = side * (firstBounds.extents[axis] + second.Bounds().extents[axis] + beyond);
                        second.center = first.center + offset;
                        // The rule goes one way: bounds clearly apart mean no overlap. Bounds that
                        // are not may belong to shapes that overlap or miss, so those pairs are
                        // merely counted.
                        if (!BoundsClearlyApart(firstBounds, second.Bounds())) {
                            overlapping += Overlaps(first, second) ? 1 : 0;
                            continue;
                        }
                        ++apart;
                        EXPECT_FALSE(Overlaps(first, second)) << axis << " " << side << " " << beyond;
                        EXPECT_FALSE(Overlaps(second, first)) << axis << " " << side << " " << beyond;
                    }
                }
            }
        }
    }
    // Both counts must rise, or one side of the check above would have passed without trying
    // anything.
    EXPECT_GT(apart, 0);
    EXPECT_GT(overlapping, 0);
}

TEST_F(PhysicsTest, ACapsulesBoundsAreThoseOfItsWholeShapeToTheBit) {
    // A negative zero across the capsule makes no difference to the bounds, but has them worked out for every axis.
    const auto bits = [](Vec3 value) {
        return std::array{std::bit_cast<std::uint32_t>(value.x), std::bit_cast<std::uint32_t>(value.y),
                          std::bit_cast<std::uint32_t>(value.z)};
    };
    for (const Quat& rotation : {kNoRotation, AngleAxis(90, kForward), AngleAxis(45, kRight), FromEuler({17, -63, 129}),
                                 glm::normalize(Quat(0.3f, -0.8f, 0.1f, 0.5f))}) {
        const CollisionShape pill{{1, -2, 3}, rotation, {0, 1.5f, 0}, 0.25f};
        CollisionShape whole = pill;
        whole.halfExtents.x = -0.0f;
        // The extents are compared bit by bit, since a shortcut for capsules has to round as the
        // full sum does.
        EXPECT_EQ(bits(pill.Bounds().extents), bits(whole.Bounds().extents))
            << rotation.w << " " << rotation.x << " " << rotation.y << " " << rotation.z;
        EXPECT_EQ(pill.Bounds().center, pill.center);
    }
    const WorldBounds lying = CollisionShape{{0, 0, 0}, AngleAxis(90, kForward), {0, 1.5f, 0}, 0.25f}.Bounds();
    // The half length of 1.5 and the cap of 0.25 add up along x. Across the capsule just the
    // radius is left.
    EXPECT_NEAR(lying.extents.x, 1.75f, 1e-5f);
    EXPECT_NEAR(lying.extents.y, 0.25f, 1e-5f);
    EXPECT_NEAR(lying.extents.z, 0.25f, 1e-5f);
}

TEST_F(PhysicsTest, WhatLiesWellInsideABoxOverlapsItAndWhatLiesJustOutsideDoesNot) {
    // A crate twice as long along z as it is wide along x, and very thin rods and chips around it.
    const CollisionShape crate{{0, 0, 0}, AngleAxis(90, kUp), {2, 1, 0.5f}};
    const auto rod = [](Vec3 at) { return CollisionShape{at, AngleAxis(90, kRight), {0, 1.5f, 0}, 0.02f}; };
    const auto chip = [](Vec3 at) { return CollisionShape{at, kNoRotation, Vec3(0.1f)}; };
    // After its quarter turn the crate reaches 0.5 along x, 1 along y and 2 along z. A rod at z =
    // 3 ends at 1.48 and is inside, one at 3.6 ends at 2.08 and is not. The chip at x = 1.5 would
    // be inside an unturned crate.
    const std::pair<CollisionShape, bool> cases[] = {{rod({0, 0.9f, 0}), true},    {rod({0, 1.03f, 0}), false},
                                                     {rod({0, 0, 3}), true},       {rod({0, 0, 3.6f}), false},
                                                     {chip({0, 0, 1.8f}), true},   {chip({0, 0, 2.15f}), false},
                                                     {chip({1.5f, 0, 0}), false},  {chip({0.45f, 0, 0}), true},
                                                     {chip({0, -1.05f, 0}), true}, {chip({0, -1.15f, 0}), false}};
    for (const auto& [shape, expected] : cases) {
        EXPECT_EQ(Overlaps(crate, shape), expected) << shape.center.x << " " << shape.center.y << " " << shape.center.z;
        EXPECT_EQ(Overlaps(shape, crate), expected) << shape.center.x << " " << shape.center.y << " " << shape.center.z;
    }
}

TEST_F(PhysicsTest, ACreepingColliderIsHeardWhereItTouches) {
    // Either the crab creeps past the sensor or the sensor past the crab.
    for (const bool sensorCreeps : {false, true}) {
        SphereCollider& sensor = Ball("Sensor", {0, 0, 0}, 1, true);
        SphereCollider& crab = Ball("Crab", {-6, 0, 0}, 0.5f);
        Transform& creeper = sensorCreeps ? sensor.GetTransform() : crab.GetTransform();
        const float direction = sensorCreeps ? -1 : 1;
        ContactLog& sensorLog = sensor.GetObject().Add<ContactLog>();
        Frames(3);
        // Steps far shorter than the slack that the search tree leaves round each collider, across and back.
        std::vector<std::string> heard;
        for (int step = 0; step <= 160; ++step) {
            // The 0.05 keeps every place off the exact limit of 1.5. Step 30 gives -1.45 and step
            // 49 gives 1.4, which touch, while steps 29 and 50 give -1.6 and 1.55.
            const float x = 0.15f * static_cast<float>(step <= 80 ? step - 40 : 120 - step) + 0.05f;
            // With the sensor creeping, its path is mirrored and moved to the crab at -6. The crab
            // then lies at the same x from the sensor as in the other round, so one list of steps
            // fits both.
            creeper.SetPosition({direction * x + (sensorCreeps ? -6 : 0), 0, 0});
            Frames(3);
            for (const std::string& line : std::exchange(sensorLog.lines, {})) {
                heard.push_back(line + " at " + std::to_string(step));
            }
        }
        // They touch while the centres are at most 1.5 apart: from -1.45 to 1.4 across, from 1.4 to -1.45 back.
        EXPECT_THAT(heard, ElementsAre("enter Crab at 30", "exit Crab at 50", "enter Crab at 111", "exit Crab at 131"))
            << sensorCreeps;
        // The pair is taken away and a frame run, so that the second round does not hear the first
        // one's colliders.
        Destroy(sensor.GetObject());
        Destroy(crab.GetObject());
        Frames(1);
    }
}

TEST_F(PhysicsTest, ContactsAreToldInTheOrderInWhichTheirCollidersCameIntoTheWorld) {
    // Enough rocks to be sorted in parts, laid around the sensor in another order than they came, so that the search
    // finds them in neither.
    constexpr int kRocks = 40;
    constexpr int kStride = 17;
    SphereCollider& sensor = Ball("Sensor", {0, 0, 0}, 1, true);
    ContactLog& contacts = sensor.GetObject().Add<ContactLog>();
    std::vector<SphereCollider*> rocks;
    const auto place = [&](int rock, bool near) {
        // 17 and 40 share no divisor, so each rock gets a slot of its own: rock 1 takes slot 17,
        // rock 2 slot 34, and rock 3 slot 51 - 40 = 11. At 0.8 a rock touches the sensor, at 40 it
        // does not.
        const float angle = 2 * glm::pi<float>() * static_cast<float>(rock * kStride % kRocks) / kRocks;
        return Vec3(std::cos(angle), 0, std::sin(angle)) * (near ? 0.8f : 40.0f);
    };
    for (int i = 0; i < kRocks; ++i) rocks.push_back(&Ball("Rock" + std::to_string(i), place(i, i % 2 == 0), 1));
    const auto told = [&](const std::string& what, int parity) {
        std::vector<std::string> lines;
        for (int i = parity; i < kRocks; i += 2) lines.push_back(what + " Rock" + std::to_string(i));
        return lines;
    };
    EXPECT_THAT(Heard(contacts), testing::ElementsAreArray(told("enter", 0)));

    // The even rocks leave as the odd ones come, in one step: all that leave are told first.
    for (int i = 0; i < kRocks; ++i) rocks[i]->GetTransform().SetPosition(place(i, i % 2 != 0));
    std::vector<std::string> expected = told("exit", 0);
    std::ranges::copy(told("enter", 1), std::back_inserter(expected));
    contacts.stays = 0;
    EXPECT_THAT(Heard(contacts), testing::ElementsAreArray(expected));
    // The first of the three steps tells the exits and enters. The other two bring a stay for each
    // of the 20 odd rocks, 40 in all.
    EXPECT_EQ(contacts.stays, kRocks);
}

TEST_F(PhysicsTest, AListenerAtRestKeepsItsContactsAsOthersTakeNewPlacesInTheWorld) {
    SphereCollider& sensor = Ball("Sensor", {0, 0, 0}, 1, true);
    SphereCollider& far = Ball("Far", {30, 0, 0}, 1);
    Ball("Near", {1, 0, 0}, 1);
    ContactLog& sensorLog = sensor.GetObject().Add<ContactLog>();
    EXPECT_THAT(Heard(sensorLog), ElementsAre("enter Near"));

    // The near one takes the far one's place, and a newcomer far away the place that it left.
    far.SetEnabled(false);
    Ball("Newcomer", {-30, 0, 0}, 1);
    sensorLog.stays = 0;
    // The near rock is still the same collider although its place in the world has changed.
    // Contacts known by place alone would be told here as an exit and an enter.
    EXPECT_THAT(Heard(sensorLog), IsEmpty());
    EXPECT_EQ(sensorLog.stays, 3);
}

TEST_F(PhysicsTest, AListenerAtRestKeepsTheContactsOfWhatStaysWhileOthersCreepAway) {
    SphereCollider& sensor = Ball("Sensor", {0, 0, 0}, 1, true);
    Ball("Rock", {-1, 0, 0}, 1);
    SphereCollider& crab = Ball("Crab", {1, 0, 0}, 0.5f);
    ContactLog& sensorLog = sensor.GetObject().Add<ContactLog>();
    EXPECT_THAT(Heard(sensorLog), ElementsAre("enter Rock", "enter Crab"));

    // Steps shorter than the slack of the search tree, so that only the crab is looked at again.
    std::vector<std::string> heard;
    for (int step = 1; step <= 12; ++step) {
        // Step 4 puts the crab at 1.45, still touching, and step 5 at 1.55, just past the limit of
        // 1.5.
        crab.GetTransform().SetPosition({1.05f + 0.1f * static_cast<float>(step), 0, 0});
        for (const std::string& line : Heard(sensorLog)) heard.push_back(line + " at " + std::to_string(step));
    }
    // They touch while the centres are at most 1.5 apart; the rock stays touched all along.
    EXPECT_THAT(heard, ElementsAre("exit Crab at 5"));
    sensorLog.stays = 0;
    EXPECT_THAT(Heard(sensorLog), IsEmpty());
    // Three steps with the rock alone make three stays. A crab that was still held would make it
    // 6.
    EXPECT_EQ(sensorLog.stays, 3);
}

TEST_F(PhysicsTest, AListenerAtRestHearsWhatLeapsIntoItsNeighbourhoodAndOutOfIt) {
    SphereCollider& sensor = Ball("Sensor", {0, 0, 0}, 1, true);
    SphereCollider& rock = Ball("Rock", {40, 0, 0}, 1);
    ContactLog& sensorLog = sensor.GetObject().Add<ContactLog>();
    EXPECT_THAT(Heard(sensorLog), IsEmpty());

    // Each leap is made in one step: from far to far, onto the sensor, away, near without touching, and back on.
    const std::vector<std::pair<Vec3, std::vector<std::string>>> leaps{
        {{-40, 0, 0}, {}},
        {{0, 1, 0}, {"enter Rock"}},
        {{0, 40, 0}, {"exit Rock"}},
        {{0, 0, 40}, {}},
        {{1.5f, 0, 0}, {"enter Rock"}},
        {{1.5f, 0, 40}, {"exit Rock"}},
        {{2.8f, 0, 0}, {}},
        {{1.2f, 0, 0}, {"enter Rock"}},
        {{2.8f, 0, 0}, {"exit Rock"}},
        {{0, -1.2f, 0}, {"enter Rock"}},
    };
    // The radii add to 2, so the places at 2.8 are close by without touching. That is why the leap
    // to there is silent after one from far away and an exit after 1.2.
    for (const auto& [place, heard] : leaps) {
        rock.GetTransform().SetPosition(place);
        EXPECT_THAT(Heard(sensorLog), testing::ElementsAreArray(heard)) << place.x << " " << place.y << " " << place.z;
    }
}

TEST_F(PhysicsTest, ARayHitsTheFirstColliderThatItEnters) {
    Ball("Around", {0, 10, 0}, 1);
    Ball("Buried", {0, -5, 0}, 1);
    Spawn(R"({"name": "Floor", "components": {"BoxCollider": {"size": [50, 2, 50]}}})");
    // The ray begins in the middle of the first ball. It never enters that ball, so the ball does
    // not count, and the floor comes before the one buried below.
    const std::optional<RaycastHit> hit = Physics::Raycast({0, 10, 0}, -kUp);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetObject().Name(), "Floor");
    // The top of the floor is at 1 and the ray starts at 10. The last check stops at 8, one short
    // of it.
    EXPECT_NEAR(hit->distance, 9, 0.05f);
    EXPECT_NEAR(hit->normal.y, 1, 0.01f);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, -kUp, 8));
}

TEST_F(PhysicsTest, DebrisFliesOnceReleasedAndComesToRestOnTheFloor) {
    Spawn(R"({"components": {"BoxCollider": {"center": [0, -3, 0], "size": [80, 2, 80]}}})");
    RigidBody& sign =
        Spawn(R"({"components": {"BoxCollider": {}, "RigidBody": {"isKinematic": true}}})").Require<RigidBody>();
    sign.AddImpulse({9, 9, 9});
    Seconds(0.5);
    // A kinematic body takes up neither the push nor gravity, so its place is compared exactly.
    EXPECT_EQ(sign.GetTransform().Position(), Vec3(0));

    sign.SetIsKinematic(false);
    sign.AddImpulse({-5, 5, 0});
    sign.AddTorqueImpulse({0, 1, 0});
    Seconds(0.3);
    EXPECT_GT(sign.GetTransform().Position().y, 0.8f);
    EXPECT_GT(Angle(sign.GetTransform().Rotation(), kNoRotation), 30);
    Seconds(6);
    // The later push was towards -x. Had the earlier one of 9 been stored until the release, it
    // would have carried the sign the other way.
    EXPECT_LT(sign.GetTransform().Position().x, -4);
    // The floor's top is at -2, and half the height of the box lies between it and the centre.
    EXPECT_NEAR(sign.GetTransform().Position().y, -1.5f, 0.1f);
}

TEST_F(PhysicsTest, BodiesAtRestFeelTheirFloorsComeGoAndGrowBeneathThem) {
    Object& floor = Spawn(R"({"components": {"BoxCollider": {"center": [0, -2, 0], "size": [20, 2, 20]}}})");
    const auto crate = [&](float x) -> Transform& {
        Transform& transform = Spawn(R"({"components": {"BoxCollider": {}, "RigidBody": {}}})").GetTransform();
        transform.SetPosition({x, 0, 0});
        return transform;
    };
    Transform& first = crate(-2);
    Transform& second = crate(2);
    Seconds(2);
    // The top of the floor is at -1, and a crate's centre rests 0.5 above it.
    EXPECT_NEAR(first.Position().y, -0.5f, 0.05f);
    EXPECT_NEAR(second.Position().y, -0.5f, 0.05f);

    // Grown in place, the same collider lifts both.
    floor.Require<BoxCollider>().SetSize({20, 4, 20});
    Seconds(2);
    // Twice as high about the same centre, the floor now ends at 0. Crates that had come to rest
    // have to be roused to be lifted with it.
    EXPECT_NEAR(first.Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(second.Position().y, 0.5f, 0.05f);

    // Gone, they fall onto what comes under them as they fall.
    floor.SetActive(false);
    Seconds(0.4f);
    // Falling shows that the crates at rest noticed the floor go. They are still well above the
    // next one when it appears, whose top is at -5.
    EXPECT_LT(first.Position().y, 0);
    Spawn(R"({"components": {"BoxCollider": {"center": [0, -6, 0], "size": [20, 2, 20]}}})");
    Seconds(3);
    EXPECT_NEAR(first.Position().y, -4.5f, 0.05f);
    EXPECT_NEAR(second.Position().y, -4.5f, 0.05f);
}

TEST_F(PhysicsTest, AConstantForcePushesAlongTheBodysOwnAxes) {
    Object& bone = Spawn(R"({"components": {"RigidBody": {"useGravity": false, "mass": 2},
                                           "ConstantForce": {"relativeForce": [0, 0, 4]}}})");
    // The quarter turn about y points the body's own z along the world's x, where the checks look
    // for the movement.
    bone.GetTransform().SetEulerAngles({0, 90, 0});
    Seconds(1);
    // A force of 4 on a mass of 2 speeds the body up by 2 each second, so after one second it
    // moves at 2 and has come 1.
    EXPECT_NEAR(bone.Require<RigidBody>().Velocity().x, 2, 0.1f);
    EXPECT_NEAR(bone.GetTransform().Position().x, 1, 0.1f);
}

}  // namespace
}  // namespace zarv
