/*
 * Turns the distance between a loader and the point the camera looks at into verdicts on loading
 * and spawning. CamTracker supplies the size of the view from zoom events, and DistanceChecker
 * keeps the last one reported. BeyondInner reduces position, view size and offset to one number,
 * negative inside the inner area, which CheckDistance and CheckLoading compare with the bands.
 * Callers fetch LookPoint once and pass it in, refreshing it when the camera may have moved.
 */
#include "game/app/streaming/distance_checker.h"

#include "engine/camera/camera.h"
#include "engine/physics/physics.h"
#include "game/app/events/camera_zoom_controller_event_bus.h"

namespace zarv {

namespace {

constexpr float kLookAhead = 17;
constexpr float kInnerMargin = 4;
constexpr float kDespawnBand = 5;
constexpr float kLoadBand = 10;
constexpr LayerMask kGroundLayer{1 << 3};

// The first spawnable speaks for the whole loader; an empty list or a null first entry counts as
// not spawned.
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
    // The wider of the two angles is used, so the area doesn't shrink below the current view. With
    // maxY 10 and 60 degrees, the height is 2 * 10 * tan(30°), about 11.5.
    const float height = 2 * maxY * std::tan(glm::radians(std::max(maxFov, camera->FieldOfView())) / 2);
    OnRadiusChanged.Invoke({height * view.aspect, height, Flat(view.position + kForward * kLookAhead)});
}

std::optional<WidthHeight> CamTracker::CalculateWidthHeight() {
    Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const auto castThrough = [camera, eye = camera->GetTransform().Position()](Vec2 viewportPoint) {
        const Vec3 direction = Normalized(camera->ViewportToWorldPoint({viewportPoint, 1}) - eye);
        return Physics::Raycast(eye, direction, camera->GetLens().farClipPlane, kGroundLayer);
    };
    const auto center = castThrough({0.5f, 0.5f});
    const auto topLeft = castThrough({0, 1});
    const auto bottomLeft = castThrough({0, 0});
    // One ray that misses the ground, for instance above the horizon, leaves no size to measure.
    if (!center || !topLeft || !bottomLeft) return std::nullopt;
    // The width is twice the way from the left edge to the centre: with the centre at x 0 and the
    // corner at -12, it is 24.
    return WidthHeight(2 * (center->point.x - topLeft->point.x), topLeft->point.z - bottomLeft->point.z, center->point);
}

DistanceChecker::DistanceChecker() {
    camTracker.OnRadiusChanged.Add(this, [this](const WidthHeight& reported) { widthHeight = reported; });
}

std::optional<Vec3> DistanceChecker::LookPoint() const {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Transform& eye = camera->GetTransform();
    // Flattening drops the height, so a camera pitched 60 degrees down looks only 17 * cos(60°) =
    // 8.5 ahead.
    return Flat(eye.Position() + eye.Forward() * kLookAhead);
}

DistanceType DistanceChecker::CheckDistance(const IAddressableLoader& loader,
                                            const std::optional<Vec3>& lookPoint) const {
    if (!lookPoint) return {};
    const float beyondInner = BeyondInner(loader, *lookPoint);
    const AssetLoadingState state = loader.LoadingState();
    if (state == AssetLoadingState::None && beyondInner < kLoadBand)
        return {.loadingType = DistanceLoadingType::Loadable};
    if (state != AssetLoadingState::Loaded) return {};
    // Spawned content is told to despawn as soon as it leaves the inner area, and its loader
    // becomes Unloadable only on a check after that.
    if (IsSpawned(loader)) {
        return {beyondInner < 0 ? DistanceSpawningType::Spawnable : DistanceSpawningType::Despawnable,
                DistanceLoadingType::Loadable};
    }
    if (beyondInner < 0) return {.spawningType = DistanceSpawningType::Spawnable};
    if (beyondInner < kDespawnBand) return {.spawningType = DistanceSpawningType::Despawnable};
    // From 5 up to 10 nothing is asked for. A loader is loaded below 10 and unloaded from 10 on.
    if (beyondInner >= kLoadBand) return {.loadingType = DistanceLoadingType::Unloadable};
    return {};
}

// Gives the loading half of CheckDistance for the loader pass, so the two must share their
// thresholds. They differ for spawned content, None here and Loadable there, which AutoLoader
// treats alike because it loads only from state None.
DistanceLoadingType DistanceChecker::CheckLoading(const IAddressableLoader& loader,
                                                  const std::optional<Vec3>& lookPoint) const {
    if (!lookPoint) return DistanceLoadingType::None;
    const float beyondInner = BeyondInner(loader, *lookPoint);
    const AssetLoadingState state = loader.LoadingState();
    if (state == AssetLoadingState::None)
        return beyondInner < kLoadBand ? DistanceLoadingType::Loadable : DistanceLoadingType::None;
    // Content that is switched on keeps its loader at any distance.
    if (state == AssetLoadingState::Loaded && beyondInner >= kLoadBand && !IsSpawned(loader))
        return DistanceLoadingType::Unloadable;
    return DistanceLoadingType::None;
}

float DistanceChecker::BeyondInner(const IAddressableLoader& loader, Vec3 lookPoint) const {
    const Vec3 away = glm::abs(loader.Position() - lookPoint);
    // The larger overshoot decides, so the area is a rectangle. With away (50, 20), width 30,
    // height 15 and offset 2, it is max(20, 5) - 2 - 4 = 14, beyond the load band. A larger offset
    // lowers the result and so widens every band.
    return std::max(away.x - widthHeight.Width(), away.z - widthHeight.Height()) - loader.Offset() - kInnerMargin;
}

}  // namespace zarv
