#include "game/app/streaming/distance_checker.h"

#include "engine/camera/camera.h"
#include "game/app/events/camera_zoom_controller_event_bus.h"

namespace zarv {

namespace {

constexpr float kLookAhead = 17;
constexpr float kInnerMargin = 4;
constexpr float kDespawnBand = 5;
constexpr float kLoadBand = 10;

bool IsSpawned(const IAddressableLoader& loader) {
    const auto& spawnables = loader.Spawnables();
    return !spawnables.empty() && spawnables.front() && spawnables.front()->State() == SpawnableState::Spawned;
}

}  // namespace

CamTracker::CamTracker() {
    CameraZoomControllerEventBus::OnCameraZoomCalculated.Add(this, &CamTracker::CheckRadius);
}

void CamTracker::CheckRadius(float maxY, float maxFov) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const View view = camera->GetView();
    const float height = 2 * maxY * std::tan(glm::radians(std::max(maxFov, camera->FieldOfView())) / 2);
    widthHeight = {height * view.aspect, height, Flat(view.position + kForward * kLookAhead)};
}

DistanceType DistanceChecker::CheckDistance(const IAddressableLoader& loader) const {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    const Transform& eye = camera->GetTransform();
    const Vec3 away = glm::abs(loader.Position() - Flat(eye.Position() + eye.Forward() * kLookAhead));
    const WidthHeight& view = camTracker.ViewSize();
    const float beyondInner = std::max(away.x - view.Width(), away.z - view.Height()) - loader.Offset() - kInnerMargin;

    if (loader.LoadingState() == AssetLoadingState::None && beyondInner < kLoadBand)
        return {.loadingType = DistanceLoadingType::Loadable};
    if (loader.LoadingState() != AssetLoadingState::Loaded) return {};
    if (IsSpawned(loader)) {
        return {beyondInner < 0 ? DistanceSpawningType::Spawnable : DistanceSpawningType::Despawnable,
                DistanceLoadingType::Loadable};
    }
    if (beyondInner < 0) return {.spawningType = DistanceSpawningType::Spawnable};
    if (beyondInner < kDespawnBand) return {.spawningType = DistanceSpawningType::Despawnable};
    if (beyondInner >= kLoadBand) return {.loadingType = DistanceLoadingType::Unloadable};
    return {};
}

}  // namespace zarv
