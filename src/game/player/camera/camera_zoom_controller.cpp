#include "game/player/camera/camera_zoom_controller.h"

#include "engine/core/time.h"
#include "game/app/events/camera_zoom_controller_event_bus.h"
#include "game/app/events/upgrade_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/stats/stat_manager.h"
#include "game/player/tentacles/player_tentacles.h"

namespace zarv {

namespace {

/// The zoom starts to grow this far below the slowest speed, and is complete this far below the fastest.
constexpr double kBelowSlowestSpeed = 1;
constexpr double kBelowFastestSpeed = 4;
/// The body grows faster than the heights above it. Once it has outgrown them by more than this, the camera sees as
/// much wider again, so that a grown creature hides none of what it must find. It widens rather than rises, which
/// leaves where it looks, and so what streams in around the creature, as it was.
constexpr float kOutgrownTolerated = 1.4f;

/// Moves a share of the way to the target, and onto it once a share of what is left is too small for a float to
/// hold: an ease that only ever took a share would stop a hair short and stay there.
float EaseToward(float value, float target, float share) {
    const float eased = Lerp(value, target, share);
    return eased == value ? target : eased;
}

}  // namespace

void CameraDistanceSo::Describe(Fields& fields) {
    fields("minCameraDistance", minCameraDistance)("maxMinCameraDistance", maxMinCameraDistance);
    fields("maxCameraDistance", maxCameraDistance);
    fields("minCameraFOV", minCameraFOV)("maxMinCameraFOV", maxMinCameraFOV)("maxCameraFOV", maxCameraFOV);
}

void CameraZoomController::Describe(Fields& fields) {
    fields("playerCamera", playerCamera)("cameraZoomSettings", cameraZoomSettings);
}

void CameraZoomController::Construct(ISteering& steering) {
    joystickSystem = steering;
    ReloadRemoteData();
    Run(Init());
}

void CameraZoomController::ReloadRemoteData() {
    CameraDistanceSo& limits = *cameraZoomSettings;
    limits.maxCameraFOV = RemoteManager::GetCamMaxFOV();
    limits.minCameraFOV = RemoteManager::GetCamMinFOV();
    limits.maxCameraDistance = RemoteManager::GetCamMaxDistance();
    limits.minCameraDistance = RemoteManager::GetCamMinDistance();
}

Task<> CameraZoomController::Init() {
    co_await WaitForSystemReadyAndPlayerInPosition();
    CalculateZoom();
    EventManager::Upgrade::OnStatUpdated.Add(this, &CameraZoomController::UpgradeOnOnUpgradeIncreased);
    ready = true;
}

void CameraZoomController::CalculateZoom() {
    const CameraDistanceSo& limits = *cameraZoomSettings;
    const IStatItem& radius = StatManager::GetStatByName(StatName::CatchingRadius);
    const auto byRadius = [&](float least, float most) {
        return std::max(least, std::min(static_cast<float>(radius.Value() * least / radius.MinValue()), most));
    };
    minFov = byRadius(limits.minCameraFOV, limits.maxMinCameraFOV);
    minY = byRadius(limits.minCameraDistance, limits.maxMinCameraDistance);

    const IStatItem& speed = StatManager::GetStatByName(StatName::MoveSpeed);
    const auto bySpeed = [&](float least, float most) {
        return Fmap(static_cast<float>(speed.Value()), static_cast<float>(speed.MinValue() - kBelowSlowestSpeed),
                    static_cast<float>(speed.MaxValue() - kBelowFastestSpeed), least, most);
    };
    cameraMaxZoomAmount = bySpeed(minY, limits.maxCameraDistance);
    cameraFOV = bySpeed(minFov, limits.maxCameraFOV);
    const float outgrown = BodyGrowth() * limits.minCameraDistance / minY;
    playerCamera->GetLens().widening = std::max(outgrown / kOutgrownTolerated, 1.f);
    CameraZoomControllerEventBus::OnCameraZoomCalculated.Invoke(cameraMaxZoomAmount, cameraFOV);
}

void CameraZoomController::UpgradeOnOnUpgradeIncreased(StatName stat) {
    if (stat == StatName::CatchingRadius || stat == StatName::MoveSpeed) CalculateZoom();
}

void CameraZoomController::OnUpdate() {
    if (!ready) return;
    const float push = glm::length(joystickSystem->GetInput());
    float& height = playerCamera->FollowSettings().followOffset.y;
    float& fieldOfView = playerCamera->GetLens().fieldOfView;
    height = EaseToward(height, Lerp(minY, cameraMaxZoomAmount, push), Time::Delta());
    fieldOfView = EaseToward(fieldOfView, Lerp(minFov, cameraFOV, push), Time::Delta());
}

}  // namespace zarv
