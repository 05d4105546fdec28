/*
 * Checks the camera's projection and culling against positions worked out by hand, then the way
 * virtual cameras drive it. Shots compete by priority, and the rig moves the real camera to the
 * live one as frames run, so most of the later tests change a shot or its target, step the app and
 * read the eye's position. The camera, its rig and a hero to follow are shared by the tests
 * through the fixture.
 */
#include "engine/camera/camera.h"

#include "engine/camera/camera_rig.h"
#include "engine/camera/impulse_source.h"
#include "engine/input/screen.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

MATCHER_P(IsAt, expected, fmt::format("is at ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    // The tolerance is a distance over all three axes, so flat points are compared with a z of 0
    // on both sides.
    return glm::distance(arg, expected) < 0.02f;
}

class CameraTest : public EngineTest {
protected:
    VirtualCamera& Shot(Vec3 position, int priority) {
        Object& object = Object::Create("Shot");
        object.GetTransform().SetPosition(position);
        return object.Add<VirtualCamera>([&](VirtualCamera& shot) { shot.SetPriority(priority); });
    }
    Vec3 Eye() const { return camera.GetTransform().Position(); }

    Camera& camera =
        Spawn(R"({"components": {"Camera": {"lens": {"fieldOfView": 90}}, "CameraRig": {}}})").Require<Camera>();
    // Must stay declared below the camera, as members are initialised in the order of declaration
    // and this one is looked up through it.
    CameraRig& rig = camera.Require<CameraRig>();
    Transform& hero = Object::Create("Hero").GetTransform();
};

TEST_F(CameraTest, MapsTheWorldToTheScreenAndAWiderWindowShowsMore) {
    Screen::SetSize({500, 1000});
    camera.GetTransform().SetPose({0, 10, 0}, FromEuler({90, 0, 0}));
    // The eye is 10 up and looks straight down, so at 90 degrees the ground in view reaches 10
    // along z and, in a window half as wide as high, 5 along x. The point lies at 2/5 and 5/10 of
    // these from the centre: x is 0.7 * 500 = 350, y is 0.75 * 1000 = 750, and z is the depth.
    // Touch points count y from the top, hence 250 below.
    EXPECT_THAT(camera.WorldToScreenPoint({2, 0, 5}), IsAt(Vec3(350, 750, 10)));
    EXPECT_THAT(Vec3(camera.WorldToTouchPoint({2, 0, 5}), 0), IsAt(Vec3(350, 250, 0)));
    // The corners are in the camera's own space: in the world this one would be at (-5, 0, 10).
    EXPECT_THAT(camera.FrustumCorners(10)[1], IsAt(Vec3(-5, 10, 10)));
    EXPECT_FALSE(camera.Sees({8, 0, 0}));
    // The point is 3 past the edge along the ground, but only about 2.7 from the slanting side, so
    // a radius of 3 reaches in.
    EXPECT_TRUE(camera.Sees({8, 0, 0}, 3));
    EXPECT_FALSE(camera.Sees({0, 20, 0}, 3));

    Screen::SetSize({1000, 1000});
    EXPECT_TRUE(camera.Sees({8, 0, 0}));
    EXPECT_FALSE(camera.Sees({0, 0, 11}));
    // A window laid on its side sees less from top to bottom, so that what swims keeps its size, and more sideways.
    Screen::SetSize({1600, 900});
    // Half the height in view is now 10 * 0.75 = 7.5 and half the width 7.5 * 16 / 9, about 13.3.
    // The narrower angle appears in the view's lens only; the camera still reports the 90 it was
    // given.
    EXPECT_TRUE(camera.Sees({13, 0, 0}));
    EXPECT_FALSE(camera.Sees({0, 0, 8}));
    EXPECT_NEAR(camera.GetView().lens.fieldOfView, glm::degrees(2 * std::atan(0.75f)), 1e-3f);
    EXPECT_EQ(camera.FieldOfView(), 90);
}

TEST_F(CameraTest, AFrustumThatTriesTheLastSideFirstAnswersAsOneThatTriesThemInTurn) {
    // Spheres all round and through the view, in an order that leaves them beyond every side in turn, so that the side
    // that is tried first is now the one that shuts a sphere out, now one that it lies within.
    for (const Vec3& euler : {Vec3(90, 0, 0), Vec3(35, 120, 10)}) {
        camera.GetTransform().SetPose({1, 8, -2}, FromEuler(euler));
        const Frustum frustum = camera.GetView().GetFrustum();
        // Carried from one sphere to the next on purpose: reset for each, it would make the first
        // side the one tried first every time.
        std::uint8_t outside = 0;
        int seen = 0;
        int unseen = 0;
        for (int x = -4; x <= 4; ++x) {
            for (int y = -4; y <= 4; ++y) {
                for (int z = -4; z <= 4; ++z) {
                    for (const float radius : {0.f, 3.f, 40.f}) {
                        const Vec3 center = Vec3(x, y, z) * 37.f + Vec3(0.5f, 0.25f, 0.125f);
                        const bool touches = frustum.Touches(center, radius);
                        ASSERT_EQ(frustum.Touches(center, radius, outside), touches) << x << " " << y << " " << z;
                        ASSERT_LT(outside, frustum.planes.size());
                        ++(touches ? seen : unseen);
                    }
                }
            }
        }
        EXPECT_GT(seen, 0);
        EXPECT_GT(unseen, 0);
    }
}

TEST_F(CameraTest, WhatIsComputedAgreesWithWhatIsDrawnThroughAShiftedLens) {
    camera.GetTransform().SetPose({3, 12, -6}, FromEuler({60, 20, 5}));
    camera.GetLens().lensShift = {0.1f, -0.2f};
    const Vec3 point(4, 0, 2);
    const Vec4 clip = camera.GetView().WorldToClip() * Vec4(point, 1);
    // Dividing by w and mapping -1..1 to 0..1 is done by hand here, so that the viewport point is
    // checked against the drawing matrix. Its z is the depth, which is w.
    EXPECT_THAT(camera.WorldToViewportPoint(point), IsAt(Vec3(Vec2(clip) / clip.w * 0.5f + 0.5f, clip.w)));
    EXPECT_THAT(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(point)), IsAt(point));
}

TEST_F(CameraTest, TheHighestPriorityIsLiveAndOfEqualsTheNewest) {
    VirtualCamera& player = Shot({0, 0, 0}, 10);
    VirtualCamera& site = Shot({0, 0, 0}, 0);
    EXPECT_EQ(VirtualCamera::Live(), &player);
    VirtualCamera& flight = Shot({0, 0, 0}, 20);
    // The site was made before the flight but reaches priority 20 after it, and wins: newness
    // counts from taking the priority, not from creation.
    site.SetPriority(20);
    EXPECT_EQ(VirtualCamera::Live(), &site);
    site.GetObject().SetActive(false);
    EXPECT_EQ(VirtualCamera::Live(), &flight);
    flight.SetPriority(0);
    EXPECT_EQ(VirtualCamera::Live(), &player);
}

TEST_F(CameraTest, CutsToTheFirstShotThenBlendsWithoutJumpsEvenWhenInterrupted) {
    Shot({5, 0, 0}, 10);
    Frames();
    EXPECT_THAT(Eye(), IsAt(Vec3(5, 0, 0)));

    VirtualCamera& site = Shot({25, 0, 0}, 20);
    site.GetLens().fieldOfView = 45;
    Seconds(0.5);
    EXPECT_NEAR(Eye().x, 15, 0.6f);
    // The blend is between the lenses of the two shots. Had it begun from the camera's own 90,
    // halfway to 45 would be 67.5.
    EXPECT_NEAR(camera.FieldOfView(), 55, 0.6f);

    // Ends the live shot in mid-blend, with the eye near 15. The way back must start from there: a
    // cut to 5 would be a step of 10 in one frame, far above the limit of 0.6.
    Destroy(site.GetObject());
    for (int frame = 0; frame < 70; ++frame) {
        const Vec3 before = Eye();
        Frames();
        ASSERT_LT(glm::distance(before, Eye()), 0.6f);
    }
    EXPECT_FALSE(rig.IsBlending());
    EXPECT_THAT(Eye(), IsAt(Vec3(5, 0, 0)));
}

TEST_F(CameraTest, FollowsWithTheSameDampingAtAnyFrameRateAndKeepsItsAim) {
    VirtualCamera& shot = Shot({0, 0, 0}, 10);
    shot.FollowSettings() = {.followOffset = {0, 10, -5}, .damping = Vec3(1)};
    shot.SetFollow(hero);
    shot.SetLookAt(hero);
    for (const int rate : {10, 120}) {
        hero.SetPosition({0, 0, 0});
        // Drops the lag left by the previous rate, so that both start from rest at the offset.
        shot.Snap();
        Frames();
        ASSERT_THAT(Eye(), IsAt(Vec3(0, 10, -5)));
        hero.SetPosition({10, 0, 0});
        // Half a second either way, in 5 steps or in 60, after which a tenth of the 10 units must
        // be left. Damping by a fixed share per frame would give two different answers. The hero
        // stays at the centre of the view although the eye still lags.
        for (int frame = 0; frame < rate / 2; ++frame) app->Step(1.0 / rate);
        EXPECT_THAT(Eye(), IsAt(Vec3(9, 10, -5))) << rate;
        EXPECT_THAT(Vec3(Vec2(camera.WorldToViewportPoint(hero.Position())), 0), IsAt(Vec3(0.5f, 0.5f, 0)));
    }
}

TEST_F(CameraTest, TheBindingModeSaysWhichTurnsTheOffsetFollows) {
    VirtualCamera& shot = Shot({0, 0, 0}, 10);
    shot.SetFollow(hero);
    // The target is taken on while the hero is unturned; LockToTargetOnAssign keeps that
    // orientation, so this frame must come before the turn.
    Frames();
    hero.SetEulerAngles({30, 90, 0});
    // A yaw of 90 swings the offset from -z to -x. The full lock adds the pitch of 30, which lifts
    // it by 4 * sin 30 = 2 and leaves 4 * cos 30 = 3.464 behind.
    const std::pair<BindingMode, Vec3> cases[] = {{BindingMode::WorldSpace, {0, 0, -4}},
                                                  {BindingMode::LockToTargetOnAssign, {0, 0, -4}},
                                                  {BindingMode::LockToTargetWithWorldUp, {-4, 0, 0}},
                                                  {BindingMode::LockToTarget, {-3.464f, 2, 0}}};
    for (const auto& [mode, expected] : cases) {
        shot.FollowSettings() = {mode, {0, 0, -4}};
        Frames();
        EXPECT_THAT(Eye(), IsAt(expected));
    }
}

TEST_F(CameraTest, AnImpulseShakesTheViewForItsDurationAndLeavesNoDrift) {
    Shot({1, 2, 3}, 10);
    Spawn(R"({"components": {"ImpulseSource": {"duration": 0.3, "amplitude": 1}}})")
        .Require<ImpulseSource>()
        .GenerateImpulse();
    Frames();
    EXPECT_GT(glm::distance(Eye(), Vec3(1, 2, 3)), 0.3f);
    Seconds(0.3);
    // Compared exactly, without the matcher's tolerance: a shake summed into the position and
    // taken out again could leave a rounding error.
    EXPECT_EQ(Eye(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace zarv
