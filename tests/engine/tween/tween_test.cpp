/*
 * Runs tweens on a scene object and a plain float, then compares the values reached with ones
 * worked out by hand. Time is moved on with Seconds and Frames, and callbacks append marks to a
 * shared trace, which shows which of them ran and in what order. Smaller tests cover the size of
 * the memory pool's requests, the easing functions, keyed curves and paths.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <memory_resource>
#include <vector>

#include "engine/core/json.h"
#include "engine/tween/tween_core.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kTolerance = 1e-3f;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.02f;
}

class TweenTest : public EngineTest {
protected:
    // Linear easing makes the value proportional to the time elapsed, which keeps the expected
    // numbers below simple.
    Tween Count(float end, float seconds) { return tween::To(&fish, value, end, seconds).Ease(Ease::Linear); }
    Action Note(std::string mark) {
        return [this, mark] { trace += mark; };
    }

    Transform& fish = Object::Create("Fish").GetTransform();
    float value = 0;
    std::string trace;
};

/// Passes every request on to the heap, and keeps the largest.
class LargestRequest final : public std::pmr::memory_resource {
public:
    std::size_t largest = 0;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        largest = std::max(largest, bytes);
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* memory, std::size_t bytes, std::size_t alignment) override {
        std::pmr::new_delete_resource()->deallocate(memory, bytes, alignment);
    }
    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }
};

TEST(TweenMemoryTest, GrowsInSmallSteps) {
    // A burst of tweens far beyond any chunk, then one more than the burst: the pool keeps what it took for good,
    // so no request may be much more than a chunk.
    constexpr std::size_t kTweenBytes = 512;
    // Declared before the pool, and so destroyed after it: the pool hands its chunks back to this
    // resource when it is destroyed.
    LargestRequest heap;
    std::pmr::unsynchronized_pool_resource pool(detail::TweenPoolOptions(), &heap);
    std::vector<void*> tweens;
    for (int i = 0; i < 5000; ++i) tweens.push_back(pool.allocate(kTweenBytes));
    EXPECT_LE(heap.largest, 2 * detail::kTweensPerChunk * kTweenBytes);
    for (void* tween : tweens) pool.deallocate(tween, kTweenBytes);
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        float previous = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float progress = Evaluate(ease, step / 1000.f);
            // Steps a thousandth apart may differ by 0.05 at most. The first is compared with the
            // zero set above, which checks the start too.
            ASSERT_NEAR(progress, previous, 0.05f) << EnumName(ease) << " at " << step;
            previous = progress;
        }
    }
    // 1 - 0.5 * 0.5 = 0.75, and 4 * 0.25 * 0.25 * 0.25 = 0.0625. OutBack runs past one before it
    // settles.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.05f);
}

TEST(EaseTest, ACurvePassesThroughItsKeysWithoutOvershooting) {
    const auto curve = FromJson<Curve>("[[0, 0], [0.2, 1], [1, 1.1]]");
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 1);
    for (float time = 0.2f; time < 2; time += 0.01f) EXPECT_NEAR(curve.Evaluate(time), 1.05f, 0.0501f);
    EXPECT_FLOAT_EQ(FromJson<Curve>("[[0, 0], [2, 4]]").Evaluate(0.5f), 1);
    EXPECT_THROW(FromJson<Curve>("[[1, 0], [1, 1]]"), FormatError);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndStaysReadableWhenDone) {
    const Tween count = Count(10, 1).Delay(0.5f).OnStart(Note("s")).OnComplete(Note("c")).OnKill(Note("k"));
    Seconds(0.25);
    value = 6;
    Seconds(0.75);
    // The start is read when the delay ends, so the 6 set meanwhile counts. One second has passed,
    // half of it in motion: halfway from 6 to 10 is 8.
    EXPECT_NEAR(value, 8, kTolerance);
    Seconds(0.5);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(trace, "sck");
    EXPECT_TRUE(count.IsComplete() && !count.IsActive());
    EXPECT_EQ(tween::LiveCount(), 0);
}

TEST_F(TweenTest, OptionsShapeTheMotion) {
    const struct {
        const char* name;
        std::function<void(Tween)> configure;
        float after;
    } cases[] = {
        {"restart", [](Tween t) { t.Loops(3); }, 4},
        {"yoyo", [](Tween t) { t.Loops(Tween::kForever, LoopType::Yoyo); }, 8},
        {"incremental", [](Tween t) { t.Loops(3, LoopType::Incremental); }, 12},
        {"relative", [](Tween t) { t.Relative(); }, 12},
        {"from", [](Tween t) { t.From(-10).Loops(2); }, -5},
        {"backwards", [](Tween t) { t.From(); }, 2},
        {"speed", [](Tween t) { t.SpeedBased(); }, 3.25f},
        {"curve", [](Tween t) { t.Ease(Curve{{{0, 0}, {2, 0.5f}}}); }, 6},
        {"manual", [](Tween t) { t.UpdateIn(UpdateType::Manual); }, 2},
    };
    // At 1.25 seconds the looped cases are a quarter into their second run. Restart gives 2 + 8 /
    // 4 = 4, yoyo comes back to 10 - 2 = 8, incremental goes on to 10 + 2 = 12, and from gives -10
    // + 20 / 4 = -5. Speed reads the 1 as units per second, so 2 + 1.25. The curve's span of 2 is
    // fitted to the one-second run and ends at half, so 2 + 8 / 2 = 6.
    for (const auto& each : cases) {
        value = 2;
        each.configure(Count(10, 1));
        Seconds(1.25);
        EXPECT_NEAR(value, each.after, kTolerance) << each.name;
        tween::Kill(&fish);
    }
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveWhileTimeStandsStill) {
    Time::SetScale(0);
    Count(10, 1);
    tween::MoveX(fish, 3, 0.5f).Unscaled();
    Seconds(0.5);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(fish.Position().x, 3);
}

TEST_F(TweenTest, KillingSkipsTheCompletionUnlessAskedAndRewindingPauses) {
    Count(10, 1).OnComplete(Note("never")).Kill();
    Tween count = Count(10, 1).OnComplete(Note("c"));
    Seconds(0.5);
    count.Rewind();
    Seconds(0.5);
    EXPECT_EQ(value, 0);
    // The true asks for completion first: the value jumps to its end and OnComplete runs.
    tween::Kill(&fish, true);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(trace, "c");
}

TEST_F(TweenTest, APausedOrKeptTweenThatTheFrameLoopPassesOverWakesWhenPlayedOrRewound) {
    const Tween count = Count(10, 1).KeepAlive().OnComplete(Note("c"));
    Seconds(0.5);
    count.Pause();
    Seconds(0.5);
    EXPECT_NEAR(value, 5, kTolerance);
    count.Play();
    Seconds(0.5);
    Seconds(0.5);
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(count.IsComplete());
    EXPECT_TRUE(count.IsActive());
    count.Restart();
    Seconds(0.5);
    EXPECT_NEAR(value, 5, kTolerance);
    Object& doomed = Object::Create("Doomed");
    const Tween kept = tween::MoveX(doomed.GetTransform(), 1, 0.25f).KeepAlive();
    Seconds(0.5);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(trace, "cc");
    Destroy(doomed);
    Frames();
    EXPECT_FALSE(kept.IsActive());
    EXPECT_EQ(tween::LiveCount(), 1);
}

TEST_F(TweenTest, ACallbackMayKillItsTweenReplaceItsHandleOrFail) {
    Tween held;
    // Forty characters exceed the small-string buffer of the common standard libraries, so mark
    // owns heap memory. Reading it after the kill and the reset of the handle shows that the
    // closure outlives both until it returns.
    held = Count(10, 1).OnUpdate([&, mark = std::string(40, 'x')] {
        held.Kill();
        held = {};
        trace += mark;
    });
    tween::MoveX(fish, 1, 1).OnUpdate([] { throw Error("snapped"); });
    tween::MoveY(fish, 1, 0.5f);
    Seconds(0.5);
    EXPECT_EQ(trace.size(), 40);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("snapped"), HasSubstr("Fish"))));
    EXPECT_EQ(fish.Position().y, 1);
}

TEST_F(TweenTest, AWaitEndsNormallyOnCompletionCancellationOrTheTargetsDeath) {
    CancellationSource source;
    Object& doomed = Object::Create("Doomed");
    const Task<> waits[] = {tween::MoveY(fish, 1, 0.25f).Wait(), Count(10, 1).Wait(source.Token()),
                            tween::MoveX(doomed.GetTransform(), 1, 9).OnKill(Note("never")).Wait()};
    Frames();
    for (const Task<>& wait : waits) EXPECT_FALSE(wait.IsDone());
    Destroy(doomed);
    source.Cancel();
    Seconds(0.25);
    for (const Task<>& wait : waits) EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
    // The cancelled tween stops where it was instead of jumping to 10, and the death of its target
    // ends the third one without calling OnKill.
    EXPECT_LT(value, 1);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(tween::LiveCount(), 0);
}

TEST_F(TweenTest, AnOwnerGivenAfterTheStartFindsItsTweensAndEndsThemInAnyUpdate) {
    Object& keeper = Object::Create("Keeper");
    Object& other = Object::Create("Other");
    // The owner is given between two changes of update type, so finding and ending the tween by
    // its owner must hold whichever update it is in.
    const Task<> wait = Count(10, 1).UpdateIn(UpdateType::Late).OwnedBy(&keeper).UpdateIn(UpdateType::Manual).Wait();
    Count(10, 1).OwnedBy(&other).OnKill(Note("k"));
    Frames();
    EXPECT_TRUE(tween::IsTweening(&keeper));
    tween::Kill(&other);
    EXPECT_EQ(trace, "k");
    EXPECT_EQ(tween::LiveCount(), 1);

    Destroy(keeper);
    Frames(2);
    EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(tween::LiveCount(), 0);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderOnEveryLoop) {
    const Tween sequence = Sequence(&fish)
                               .AppendCallback(Note("a"))
                               .Append(Count(10, 1).OnComplete(Note("b")))
                               .Join(tween::MoveX(fish, 4, 0.25f).Delay(0.25f))
                               .AppendInterval(0.5f)
                               .Append(Count(0, 0.5f))
                               .AppendCallback(Note("c"))
                               .Loops(2)
                               .OnComplete(Note("!"));
    // One loop takes 1 + 0.5 + 0.5 = 2 seconds. The joined move runs beside the first count, from
    // 0.25 to 0.5, and adds nothing. Duration counts both loops.
    EXPECT_EQ(sequence.Duration(), 4);
    Seconds(1.75);
    EXPECT_NEAR(value, 5, kTolerance);
    EXPECT_EQ(fish.Position().x, 4);
    Seconds(0.45);
    // 2.2 seconds in all is 0.2 into the second loop: the value is 2, and x is back at its start
    // since the joined delay has not passed.
    EXPECT_NEAR(value, 2, kTolerance);
    EXPECT_EQ(fish.Position().x, 0);
    sequence.Complete();
    // Complete still runs the callbacks that lay ahead, in their order, before the sequence's own.
    EXPECT_EQ(trace, "abcabc!");
}

TEST_F(TweenTest, ASequenceRunsBackwardsInAYoyoAndStopsWhenItsOwnCallbackKillsIt) {
    Sequence(&fish).Append(Count(4, 0.5f)).Append(Count(10, 0.5f)).Loops(2, LoopType::Yoyo);
    Seconds(1.75);
    // The way back begins at 1 second and undoes the parts in reverse: 10 to 4 until 1.5, then 4
    // to 0, so 1.75 gives 2.
    EXPECT_NEAR(value, 2, kTolerance);

    const Sequence sequence(&fish);
    sequence.AppendCallback([sequence] { sequence.Kill(); }).AppendCallback(Note("never"));
    Seconds(0.25);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(trace, "");
    EXPECT_THROW(Sequence(&fish).Append(Count(1, 1).Loops(Tween::kForever)), ArgumentError);
}

TEST_F(TweenTest, RotationsGoTheShortWayOrPastAFullTurn) {
    const std::tuple<RotateMode, float, float> cases[] = {
        {RotateMode::Shortest, 350, 10}, {RotateMode::Beyond360, 570, 300}, {RotateMode::LocalAxisAdd, 500, 280}};
    // From a yaw of 30, the shortest way to 350 goes down to -10, with 10 halfway. Going to 570
    // unwrapped passes 300 halfway, and adding 500 passes 30 + 250 = 280.
    for (const auto& [mode, yaw, halfway] : cases) {
        fish.SetEulerAngles({0, 30, 0});
        const Tween turn = tween::Rotate(fish, {0, yaw, 0}, 1, mode).Ease(Ease::Linear);
        Seconds(0.5);
        EXPECT_NEAR(fish.EulerAngles().y, halfway, 0.1f) << EnumName(mode);
        turn.Kill();
    }
}

TEST_F(TweenTest, JumpsArcAndPunchesAndShakesEndWhereTheyBegan) {
    tween::Jump(fish, {4, 0, 0}, 3, 1, 1);
    tween::PunchScale(fish, Vec3(0.5f), 1, 1);
    Seconds(0.5);
    EXPECT_THAT(fish.Position(), IsNear(Vec3(2, 3, 0)));
    EXPECT_THAT(fish.LocalScale(), IsNear(Vec3(1.5f)));
    Seconds(0.5);
    tween::ShakePosition(fish, {0, 1, 0}, 1);
    Seconds(0.1);
    EXPECT_NEAR(std::abs(fish.Position().y), 1, kTolerance);
    Seconds(0.9);
    EXPECT_EQ(fish.Position(), Vec3(4, 0, 0));
    EXPECT_EQ(fish.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, PathsAreTravelledAtAnEvenPaceFacingAhead) {
    tween::FollowPath(fish, {{0, 0, 1}, {7, 0, 1}}, 4, {.lookAhead = 0.01f}).SpeedBased();
    Seconds(1);
    // SpeedBased reads the 4 as units per second: one unit goes along z and three along x. The
    // whole path is 8 units, so the next second ends it.
    EXPECT_THAT(fish.Position(), IsNear(Vec3(3, 0, 1)));
    Seconds(1);
    EXPECT_THAT(fish.Forward(), IsNear(kRight));

    const Path ring({1, 0, 0}, {{0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, PathType::CatmullRom, true);
    EXPECT_THAT(ring.PointAt(0.5f), IsNear(Vec3(-1, 0, 0)));
    // The middle of the straight line between the first two points lies about 0.707 from the
    // centre.
    EXPECT_GT(glm::length(ring.PointAt(0.125f)), 0.85f) << "it bulges past the straight way";
    const Path arch(Vec3(0), {{2, 0, 0}, {0, 4, 0}, {2, 4, 0}}, PathType::CubicBezier, false);
    // The points given are the end, then the two control points: x is (3 * 0 + 3 * 2 + 2) / 8 = 1
    // and y is (3 * 4 + 3 * 4) / 8 = 3.
    EXPECT_THAT(arch.PointAt(0.5f), IsNear(Vec3(1, 3, 0)));
}

}  // namespace
}  // namespace zarv
