/*
 * Runs animators and idle motions frame by frame in spawned scenes and compares the resulting
 * poses with values worked out by hand or by a plain reference model. Frames advance a sixtieth of
 * a second, so frame counts stand for exact times. Clip positions are offsets from the pose an
 * object was spawned with, which is why expected values are sums of rest and track.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

class AnimatorTest : public EngineTest {
protected:
    // A position key is time, then x, y, z: [2, 2, 0, 0] means an offset of 2 along x at second 2.
    // The first layer moves the arm in x or y and the second in z, so each one's share can be told
    // apart. Members are initialised in order, so the puppet must come before the references taken
    // from it.
    Object& puppet = Spawn(R"({
        "name": "Puppet",
        "children": [{ "name": "Arm", "position": [10, 0, 0] }],
        "components": { "Animator": { "controller": { "layers": [
            { "states": [
                { "name": "Idle", "clip": { "length": 1, "loop": true } },
                { "name": "Walk", "trigger": "Go", "clip": { "length": 2, "loop": true, "tracks": [
                    { "path": "Arm", "linear": true, "position": [[0, 0, 0, 0], [2, 2, 0, 0]] }] } },
                { "name": "Raise", "next": "Idle", "clip": { "length": 1, "tracks": [
                    { "path": "Arm", "position": [[0, 0, 4, 0]] }] } }] },
            { "states": [
                { "name": "Still", "clip": { "length": 1 } },
                { "name": "Reach", "clip": { "length": 1, "tracks": [
                    { "path": "Arm", "position": [[0, 0, 0, 3]] }] } }] }] } } } })");
    Animator& animator = puppet.Require<Animator>();
    Transform& arm = *puppet.GetTransform().FindChild("Arm");
};

TEST_F(AnimatorTest, LoopsAboutTheRestPoseAtItsSpeedOnScaledTime) {
    animator.Play("Walk");
    animator.SetSpeed(4);
    Time::SetScale(0.5f);
    Frames(90);
    // 90 frames are 1.5 s, halved by the time scale and multiplied by 4 to 3 s of a 2 s clip, so
    // 1.5 loops. Half a loop in, the linear track stands at 1, which puts the arm at 10 + 1.
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 1.5, 0.01);
    EXPECT_NEAR(arm.LocalPosition().x, 11, 0.02);
}

TEST_F(AnimatorTest, ACrossFadeLastsItsShareOfTheTargetAndKeepsTheOldStateCurrent) {
    animator.Play("Raise");
    animator.CrossFade("Walk", 0.25f);
    // The fade takes 0.25 of Walk's 2 s, or 30 frames. At frame 15 Raise's height of 4 is half
    // faded, leaving 2; the 16 frames that follow pass the end by one.
    Frames(15);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_TRUE(animator.CurrentState().IsName("Raise"));
    EXPECT_NEAR(arm.LocalPosition().y, 2, 0.02);

    Frames(16);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(animator.CurrentState().IsName("Walk"));
}

TEST_F(AnimatorTest, AFadeThatCutsAnotherShortDoesNotJump) {
    animator.CrossFade("Raise", 1);
    Frames(30);
    animator.CrossFade("Idle", 1);
    Frames(1);
    // Halfway into Raise the arm is at height 2. One frame of the new fade may move it only
    // slightly; starting from either state's full pose would show 4 or 0.
    EXPECT_NEAR(arm.LocalPosition().y, 2, 0.1);
}

TEST_F(AnimatorTest, AStatesEndIsSeenBeforeTheNextFollowsEvenInSlowFrames) {
    animator.SetSpeed(20);
    animator.SetTrigger("Raise");
    // At speed 20 a frame covers a third of the 1 s clip, so the end could easily be stepped over.
    // Game code that waits for it must still find Raise current with its time near 1.
    EXPECT_TRUE(RunUntil(
        [&] { return animator.CurrentState().IsName("Raise") && animator.CurrentState().normalizedTime >= 0.99f; }));
    Frames(2);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    EXPECT_EQ(arm.LocalPosition(), Vec3(10, 0, 0));
}

TEST_F(AnimatorTest, ATriggerDoesNotRestartItsLoopAndUnknownNamesAreIgnored) {
    animator.SetTrigger("Go");
    Frames(60);
    animator.SetTrigger("Go");
    animator.SetTrigger("Fly");
    animator.Play("Fly");
    // Reach exists only in the second layer, so asking for it in layer 0 counts as an unknown
    // name.
    animator.Play("Reach", 0);
    EXPECT_FALSE(animator.IsInTransition(Animator::kAnyLayer));
    EXPECT_TRUE(animator.CurrentState().IsName("Walk"));
    // 60 frames are half of Walk's 2 s; a restart by the second trigger would show 0.
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5, 0.01);
    EXPECT_FALSE(animator.HasState("Reach", 0));
    EXPECT_TRUE(animator.HasState("Reach"));
}

TEST_F(AnimatorTest, LayersAddUpAndSwitchingOffStartsOverWithoutDrift) {
    animator.Play("Raise");
    animator.Play("Reach");
    Frames(1);
    // Raise adds 4 in y and Reach adds 3 in z to the rest position of (10, 0, 0).
    EXPECT_EQ(arm.LocalPosition(), Vec3(10, 4, 3));

    puppet.SetActive(false);
    puppet.SetActive(true);
    Frames(1);
    // Both layers are back in their first states, which have no tracks. If the rest pose were
    // taken again from the moved arm, 4 and 3 would remain here.
    EXPECT_EQ(arm.LocalPosition(), Vec3(10, 0, 0));
}

TEST_F(AnimatorTest, EachPartFollowsItsOwnTrackWhateverTheOrderOfTheClipsAndThroughACutShortFade) {
    Object& fish = Spawn(R"({
        "children": [{ "name": "Tail", "position": [0, 0, -1] }, { "name": "Head", "position": [0, 0, 1] },
                     { "name": "Fin", "position": [1, 0, 0] }],
        "components": { "Animator": { "controller": { "layers": [{ "states": [
            { "name": "Swim", "clip": { "tracks": [
                { "path": "Tail", "position": [[0, 0, 1, 0]] }, { "path": "Head", "position": [[0, 0, 2, 0]] },
                { "path": "Tail", "position": [[0, 0, 9, 0]] }] } },
            { "name": "Turn", "clip": { "tracks": [
                { "path": "Fin", "position": [[0, 0, 0, 5]] }, { "path": "Head", "position": [[0, 0, 0, 7]] }] } }] }] } } } })");
    Animator& fishAnimator = fish.Require<Animator>();
    const auto poses = [&] {
        std::array<Vec3, 3> each;
        std::ranges::transform(std::array{"Tail", "Head", "Fin"}, each.begin(),
                               [&](const char* name) { return fish.GetTransform().FindChild(name)->LocalPosition(); });
        return each;
    };
    Frames(1);
    // Tail has two tracks in this clip, and the first one counts: its height is 1, not 9. Fin has
    // none and stays at rest.
    EXPECT_EQ(poses(), (std::array<Vec3, 3>{Vec3(0, 1, -1), Vec3(0, 2, 1), Vec3(1, 0, 0)}));
    fishAnimator.Play("Turn");
    Frames(1);
    // Tail has no track in Turn and returns to rest, while Head goes from z 1 to 1 + 7.
    EXPECT_EQ(poses(), (std::array<Vec3, 3>{Vec3(0, 0, -1), Vec3(0, 0, 8), Vec3(1, 0, 5)}));

    fishAnimator.CrossFade("Swim", 1);
    Frames(20);
    fishAnimator.CrossFade("Turn", 1);
    // Taken after the fade is cut but before a frame runs, so the first comparison spans the cut
    // itself. Head's two full poses, (0, 0, 8) and (0, 2, 1), lie about 7.3 apart.
    std::array<Vec3, 3> before = poses();
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        for (std::size_t part = 0; part < before.size(); ++part) {
            EXPECT_NEAR(glm::distance(poses()[part], before[part]), 0, 0.2) << part << " at " << frame;
        }
        before = poses();
    }
}

TEST_F(AnimatorTest, BrokenControllersAreRefused) {
    // Each state has one fault: no clip, an unknown next state, a length of zero, a path to no
    // child, and keys whose times run backwards.
    for (const std::string state : {
             R"({ "name": "A" })",
             R"({ "name": "A", "next": "B", "clip": {} })",
             R"({ "name": "A", "clip": { "length": 0 } })",
             R"({ "name": "A", "clip": { "tracks": [{ "path": "Leg" }] } })",
             R"({ "name": "A", "clip": { "tracks": [{ "scale": [[1, 1, 1, 1], [0, 1, 1, 1]] }] } })",
         }) {
        const std::string json =
            R"({ "components": { "Animator": { "controller": { "layers": [{ "states": [)" + state + "] }] } } } }";
        EXPECT_THROW(Spawn(json), ContentError) << state;
    }
}

using IdleMotionTest = EngineTest;

TEST_F(IdleMotionTest, BobsAboutItsPlaceAndLeavesItsRotationToOthers) {
    Transform& prop = Spawn(R"({ "position": [3, 5, 1], "components": { "IdleMotion": { "bob": 0.5, "period": 1 } } })")
                          .GetTransform();
    Frames(1);
    prop.SetLocalEulerAngles({0, 90, 0});
    std::set<float> heights;
    // 180 frames cover three whole periods, so both extremes are met wherever the motion starts.
    // At 60 steps a period, the nearest frame misses a peak by less than 0.001.
    for (int frame = 0; frame < 180; ++frame) {
        Frames(1);
        heights.insert(prop.Position().y);
    }
    EXPECT_NEAR(*heights.begin(), 4.5, 0.01);
    EXPECT_NEAR(*heights.rbegin(), 5.5, 0.01);
    EXPECT_NEAR(prop.EulerAngles().y, 90, 0.01);
}

// Comparing bit patterns is stricter than comparing floats: 0 and -0 differ here.
std::array<std::uint32_t, 3> Bits(Vec3 value) {
    return {std::bit_cast<std::uint32_t>(value.x), std::bit_cast<std::uint32_t>(value.y),
            std::bit_cast<std::uint32_t>(value.z)};
}

std::array<std::uint32_t, 4> Bits(Quat value) {
    return {std::bit_cast<std::uint32_t>(value.w), std::bit_cast<std::uint32_t>(value.x),
            std::bit_cast<std::uint32_t>(value.y), std::bit_cast<std::uint32_t>(value.z)};
}

/// A prop's pose with every sine, cosine and turn worked out in full each frame, whatever it adds.
struct FullIdlePose {
    float bob;
    Vec3 spin;
    Vec3 sway;
    float pulse;

    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    float phase = 0;
    Vec3 spun{0};

    // Bob and pulse follow the sine and sway the cosine, so at phase 0.25 the prop is at its
    // highest while its sway is zero. Rounding depends on the order of operations, so rearranging
    // these sums can break the comparison to the bit.
    void Step(Vec3 rest, float period, float seconds) {
        phase = glm::fract(phase + seconds / period);
        spun = glm::mod(spun + spin * seconds, 360.f);
        const float angle = 2 * kPi * phase;
        if (bob != 0) position = rest + kUp * (bob * std::sin(angle));
        if (pulse != 0) scale = Vec3(1) * (1 + pulse * std::sin(angle));
        if (spin != Vec3(0) || sway != Vec3(0)) rotation = kNoRotation * FromEuler(spun + sway * std::cos(angle));
    }
};

TEST_F(IdleMotionTest, EachMixOfMotionsPosesToTheBitAsTheFullSumWould) {
    constexpr Vec3 kRest{1.5f, 0, -2};
    constexpr float kPeriod = 1.3f;
    const FullIdlePose mixes[] = {{0.3f, {}, {}, 0.04f},       {0, {0, 14, 0}, {}, 0.04f},    {0, {0, 0, -14}, {}, 0},
                                  {0.2f, {}, {0, 0, 3}, 0.1f}, {0, {0, 90, 0}, {0, 0, 2}, 0}, {0, {}, {}, 0}};
    for (FullIdlePose full : mixes) {
        // fmt prints a float in the shortest form that reads back as the same value, so the
        // component starts from the same numbers as the model.
        Transform& prop = Spawn(fmt::format(R"({{ "position": [{}, {}, {}], "components": {{ "IdleMotion": {{
            "bob": {}, "spin": [{}, {}, {}], "sway": [{}, {}, {}], "pulse": {}, "period": {} }} }} }})",
                                            kRest.x, kRest.y, kRest.z, full.bob, full.spin.x, full.spin.y, full.spin.z,
                                            full.sway.x, full.sway.y, full.sway.z, full.pulse, kPeriod))
                              .GetTransform();
        full.position = kRest;
        // The start phase comes from the place: 1.5 * 0.37 - 2 * 0.61 = -0.665. The first Step
        // wraps it into 0 to 1, to about 0.348.
        full.phase = glm::dot(kRest, Vec3(0.37f, 0.13f, 0.61f));
        // 400 frames are about 6.7 s: five periods, and 600 degrees at the fastest spin, so both
        // wraps are crossed.
        for (int frame = 0; frame < 400; ++frame) {
            Frames(1);
            full.Step(kRest, kPeriod, Time::Delta());
            ASSERT_EQ(Bits(prop.LocalPosition()), Bits(full.position)) << full.bob << " at " << frame;
            ASSERT_EQ(Bits(prop.LocalRotation()), Bits(full.rotation)) << full.spin.y << " at " << frame;
            ASSERT_EQ(Bits(prop.LocalScale()), Bits(full.scale)) << full.pulse << " at " << frame;
        }
    }
}

}  // namespace
}  // namespace zarv
