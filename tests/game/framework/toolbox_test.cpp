/*
 * Tests the small general-purpose tools: observed values, optionals, clocks, state machines,
 * request trackers, a pool and a projectile. Callbacks append marks to one shared trace string, so
 * a single comparison checks which of them ran, how often and in what order. Time is passed by
 * hand to the clock and the trackers, whereas the pool and the projectile work on engine objects
 * and need real frames.
 */
#include "game/framework/serializable_date_time.h"
#include "game/framework/toolbox/behaviour_pool.h"
#include "game/framework/toolbox/calculate_parable.h"
#include "game/framework/toolbox/optional.h"
#include "game/framework/toolbox/state_machine.h"
#include "game/framework/toolbox/timed_state_tracker.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

class ToolboxTest : public EngineTest {
protected:
    // The returned action holds a pointer to the fixture and its own copy of the mark, so it is
    // valid as long as the test runs.
    Action Note(std::string mark) {
        return [this, mark] { trace += mark; };
    }

    std::string trace;
};

TEST_F(ToolboxTest, AnObservedValueTellsOfChangesOnlyAndMayNestThem) {
    ObservedValue<int> value(1);
    value.OnValueChange.Add(nullptr, [&] {
        trace += std::to_string(value.Value());
        // The nested change runs inside the notification for 2. It stops at 3 because the
        // condition no longer holds, which gives "23"; equal and silent sets add nothing.
        if (value.Value() == 2) value.SetValue(3);
    });
    value.SetValue(1);
    value.SetValue(2);
    value.SetSilently(4);
    value.SetValue(4);
    EXPECT_EQ(trace, "23");
}

TEST_F(ToolboxTest, OptionalsAndStoredDatesKeepTheirPartsApart) {
    OptionalVector2 size;
    // Storing a value does not switch it on; the use flag is separate.
    size.SetValue({1, 2});
    EXPECT_EQ(size.ToString(), "[No Value]");
    size.SetUseValue(true);
    EXPECT_EQ(size.ToString(), "(1.00, 2.00)");

    SerializableDateTime date;
    date.SetTime(2024, 2, 29);
    // 2024 is a leap year, so the 29th is accepted and the 30th throws. The failed call marks the
    // date invalid but keeps the earlier one readable.
    EXPECT_THROW(date.SetTime(2024, 2, 30), OutOfRangeError);
    EXPECT_FALSE(date.IsValid());
    EXPECT_EQ(date.DateTime(), DateTime(2024, 2, 29));
}

TEST_F(ToolboxTest, AClockExpiresOnceAndBeforeItsLastSecondChanges) {
    CountdownClock clock;
    clock.Reset(1.5f);
    clock.OnClockExpired.Add(nullptr, Note("!"));
    clock.OnSecondsChanged.Add(nullptr, [&] { trace += std::to_string(clock.TimeInSeconds()); });
    // Ignored, because the clock stays paused after Reset until Unpause.
    clock.Update(9);
    clock.Unpause();
    // Seconds are rounded up: 1.5 counts as 2, 0.9 and 0.3 as 1. The third step passes zero, so
    // expiry is reported first and the change to 0 after it. The last two steps add nothing.
    for (int step = 0; step < 5; ++step) clock.Update(0.6f);
    EXPECT_EQ(trace, "1!0");
}

TEST_F(ToolboxTest, APushdownAutomatonReturnsWhereItCameFromAndRefusesBadStates) {
    PushdownAutomaton<int> machine;
    machine.AddState(1, Note("+1"), Note(".1"), Note("-1"));
    machine.AddState(2, Note("+2"), {}, Note("-2"));
    // Pushing needs a current state to return to, so an empty machine throws.
    EXPECT_THROW(machine.Push(2), InvalidOperationError);
    EXPECT_THROW(machine.ToString(), InvalidOperationError);
    machine.ChangeState(1);
    machine.Push(2);
    machine.Pop();
    machine.Pop();
    // Adding state 1 again keeps its first handlers: the final update still writes ".1".
    machine.AddState(1);
    EXPECT_THROW(machine.ChangeState(3), KeyNotFoundError);
    machine.Update();
    EXPECT_EQ(trace, "+1-1+2-2+1-1.1");
}

TEST_F(ToolboxTest, TimedRequestsOverlapPauseAndMayStopEachOther) {
    TimedStateTracker<int> tracker;
    tracker.OnStateActive.Add(nullptr, Note("("));
    tracker.OnStateInactive.Add(nullptr, Note(")"));
    EXPECT_THROW(tracker.StartState(0, -1), ArgumentError);
    EXPECT_FALSE(tracker.IsActive());

    TimedStateTracker<int>::Token second;
    // Captured by reference because the token is assigned on the following statement. Both
    // requests end at 2 s; the first one's handler stops the second before its own handler can
    // run.
    tracker.StartState(1, 2, [&] { tracker.StopState(second); });
    second = tracker.StartState(2, 2, Note("never"));
    tracker.Update(1.5f);
    tracker.Pause();
    // Paused time does not count: 1.5 + 0.5 reaches the 2 s.
    tracker.Update(9);
    tracker.Unpause();
    EXPECT_EQ(trace, "(");
    tracker.Update(0.5f);
    EXPECT_EQ(trace, "()");
    EXPECT_THROW(tracker.StopState(second), InvalidOperationError);
}

TEST_F(ToolboxTest, AStampedRequestEndsExactlyAtItsTimeWithOrWithoutAHandler) {
    Internal::TimedStateTracker<int> tracker;
    tracker.StartState(1, 10, 5);
    tracker.StartState(2, 10, 5, Note("out"));
    // Takes the absolute time, not a step. Both requests end at 10 + 5 = 15, so 14.9 is still too
    // early.
    tracker.Update(14.9f);
    EXPECT_EQ(tracker.ActiveTokens().size(), 2);
    tracker.Update(15);
    EXPECT_FALSE(tracker.IsActive());
    EXPECT_EQ(trace, "out");
}

TEST_F(ToolboxTest, APoolHandsOutTheLastReleasedAndShrinksFromItsSleepers) {
    Object& root = Object::Create("Root");
    const auto setActive = [](bool on) { return [on](Ref<Transform> copy) { copy->GetObject().SetActive(on); }; };
    BehaviourPool<Transform> pool(Object::Create("Bubble").GetTransform(), root, 3, setActive(true), setActive(false));
    const Ref<Transform> copies[] = {pool.GetNewObject(), pool.GetNewObject(), pool.GetNewObject()};
    EXPECT_THROW(pool.GetNewObject(), InvalidOperationError);
    pool.ReleaseObject(copies[0]);
    // A second release of the same copy is harmless.
    pool.ReleaseObject(copies[0]);
    EXPECT_EQ(pool.GetNewObject(), copies[0]);
    pool.ReleaseObject(copies[1]);
    // Takes the sleeping copies[1] and spares the two in use. Asking for more than is left, as
    // below, removes those in use as well.
    pool.DecCapacity(1);
    Frames();
    EXPECT_TRUE(copies[0] && !copies[1] && copies[2]);
    pool.DecCapacity(9);
    Frames();
    EXPECT_EQ(root.GetTransform().ChildCount(), 0);
}

TEST_F(ToolboxTest, ASimulatedProjectileComesDownOnItsTarget) {
    Transform& stone = Object::Create("Stone").GetTransform();
    const Task<> flight = CalculateParable::SimulateProjectileTransform(stone, {6, 0, 8}, 45, 10);
    // The target is 10 away. At 45 degrees and gravity 10 the launch speed is 10, the flight lasts
    // about 1.41 s, and the peak of 2.5 comes near 0.7 s.
    Seconds(0.7);
    EXPECT_NEAR(stone.Position().y, 2.5f, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return flight.IsDone(); }));
    EXPECT_LT(glm::distance(stone.Position(), Vec3(6, 0, 8)), 0.3f);
}

}  // namespace
}  // namespace zarv
