/*
 * Checks how the play camera yields and regains the view, how it widens, and how it takes remote
 * settings. The tests drive the game through events, stats and pushes, let game time pass where
 * values ease, and read the outcome from the virtual camera. Remote text has to be in place before
 * the game starts.
 */
#include "game/app/events/camera_zoom_controller_event_bus.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/player_events.h"
#include "game/economy/stats/stat_manager.h"
#include "game/player/camera/camera_remote.h"
#include "support/player_test.h"

namespace zarv {
namespace {

class PlayerCameraTest : public PlayerTest {
protected:
    VirtualCamera& PlayCamera() const { return Part("PlayerCamera").Require<VirtualCamera>(); }

    // The value is pasted in as it stands, so it must itself be valid JSON. The option is set
    // before Start so that the game comes up with it.
    void StartWithRemoteCamera(const std::string& value) {
        dataFolder.Write("remote.json", R"({"cam_play": )" + value + "}");
        options.remoteConfig = dataFolder.Path() / "remote.json";
        Start();
    }
};

TEST_F(PlayerCameraTest, AGateTakesTheViewUntilTheLevelUpScreenCloses) {
    Start();
    EXPECT_EQ(VirtualCamera::Live(), &PlayCamera());
    EventManager::Player::OnShowGate.Invoke(Player().Agent());
    EXPECT_EQ(VirtualCamera::Live()->GetObject().Name(), "GateCamera");
    EventManager::HUD::OnHideLevelUpHud.Invoke();
    EXPECT_EQ(VirtualCamera::Live(), &PlayCamera());
}

TEST_F(PlayerCameraTest, RisesWithThePushAndWithUpgrades) {
    StartInLagoon();
    Vec2 widest;
    CameraZoomControllerEventBus::OnCameraZoomCalculated.Add(
        &Player(), [&](float height, float fieldOfView) { widest = {height, fieldOfView}; });
    SetStat(StatName::MoveSpeed, StatManager::GetStatByName(StatName::MoveSpeed).MaxValue() - 4);
    // The goal for a full push at this speed is told before any push is made; the camera itself
    // needs seconds to reach it.
    EXPECT_EQ(widest, Vec2(27, 93));
    Push({1, 0});
    Wait(6);
    EXPECT_NEAR(PlayCamera().FollowSettings().followOffset.y, 27, 0.1f);
    EXPECT_NEAR(PlayCamera().GetLens().fieldOfView, 93, 0.1f);

    LetGo();
    // Twice the least radius lifts the values at rest to 20 and 70, from the 15 and 65 that the
    // next test ends on.
    SetStat(StatName::CatchingRadius, 2 * StatManager::GetStatByName(StatName::CatchingRadius).MinValue());
    Wait(6);
    EXPECT_NEAR(PlayCamera().FollowSettings().followOffset.y, 20, 0.1f);
    EXPECT_NEAR(PlayCamera().GetLens().fieldOfView, 70, 0.1f);
}

TEST_F(PlayerCameraTest, ComesToRestExactlyOnItsTargets) {
    StartInLagoon();
    SetStat(StatName::MoveSpeed, StatManager::GetStatByName(StatName::MoveSpeed).MaxValue() - 4);
    Push({1, 0});
    // The six seconds above only bring the camera within 0.1; after thirty it must hold the exact
    // number, so the easing may not stop just short.
    Wait(30);
    EXPECT_EQ(PlayCamera().FollowSettings().followOffset.y, 27);
    EXPECT_EQ(PlayCamera().GetLens().fieldOfView, 93);
    LetGo();
    Wait(30);
    EXPECT_EQ(PlayCamera().FollowSettings().followOffset.y, 15);
    EXPECT_EQ(PlayCamera().GetLens().fieldOfView, 65);
}

TEST_F(PlayerCameraTest, ARemoteLensKeepsTheClipPlanesThatItDoesNotGive) {
    StartWithRemoteCamera(R"({"LensData": {"FocalLength": 50}, "AimData": {"TrackedObjectOffset": {"z": 2}}})");
    EXPECT_GT(PlayCamera().GetLens().nearClipPlane, 0);
    EXPECT_GT(PlayCamera().GetLens().farClipPlane, 50);
    EXPECT_EQ(PlayCamera().AimSettings().trackedObjectOffset, Vec3(0, 0, 2));
    EXPECT_LT(PlayCamera().FollowSettings().followOffset.z, 0);

    CameraRemote& remote = PlayCamera().Require<CameraRemote>();
    remote.UpdateCameraConfig();
    EXPECT_EQ(remote.GetLensData().focalLength, 50);
    // Only the far plane is given here, and the focal length of 50 must outlive it: setting lens
    // data merges, it does not replace.
    remote.SetLensData({.farClipPlane = 70});
    EXPECT_EQ(remote.GetLensData().focalLength, 50);
}

TEST_F(PlayerCameraTest, ARemoteValueThatDoesNotParseChangesNothing) {
    // The tilt of 10 would be fine alone, but one unknown binding mode rejects the whole value, so
    // the tilt stays 0 too.
    StartWithRemoteCamera(R"({"LensData": {"Dutch": 10}, "FollowData": {"BindingMode": "Sideways"}})");
    EXPECT_EQ(PlayCamera().GetLens().dutch, 0);
    EXPECT_EQ(PlayCamera().FollowSettings().bindingMode, BindingMode::WorldSpace);
}

}  // namespace
}  // namespace zarv
