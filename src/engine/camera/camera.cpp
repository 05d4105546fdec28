/*
 * Keeps the enabled main cameras in a shared list in the order they were enabled, and converts
 * between world, viewport, pixel and touch points. Each conversion goes through a `View` built
 * afresh from the transform, lens and screen size, so there is no cached state to refresh when one
 * of them changes.
 */
#include "engine/camera/camera.h"

#include "engine/core/static.h"
#include "engine/input/screen.h"

namespace zarv {
namespace {

Static<std::vector<Camera*>> mainCameras;

float Aspect() {
    const Vec2 screen(Screen::Size());
    return screen.x / screen.y;
}

}  // namespace

Camera* Camera::Main() {
    return mainCameras->empty() ? nullptr : mainCameras->back();
}

void Camera::Describe(Fields& fields) {
    fields("lens", lens)("cullingMask", cullingMask)("main", main);
}

void Camera::OnEnable() {
    if (main) mainCameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*mainCameras, this);
}

float Camera::SeenFieldOfView() const {
    return zarv::SeenFieldOfView(lens, Aspect());
}

View Camera::GetView() const {
    Lens seen = lens;
    seen.fieldOfView = SeenFieldOfView();
    // The widening is already in the field of view set above; left in the lens, it could be
    // counted a second time.
    seen.widening = 1;
    return {GetTransform().Position(), GetTransform().Rotation(), seen, Aspect()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(point / Vec3(Screen::Size(), 1));
}

Vec2 Camera::WorldToTouchPoint(Vec3 point) const {
    const Vec3 viewport = WorldToViewportPoint(point);
    // Touches count downward: a viewport y of 0.25 on a screen 1000 pixels high becomes 750.
    return Vec2(viewport.x, 1 - viewport.y) * Vec2(Screen::Size());
}

std::array<Vec3, 4> Camera::FrustumCorners(float depth) const {
    const View seen = GetView();
    // Position and rotation keep their defaults, which puts the corners in the camera's own space.
    const View own{.lens = seen.lens, .aspect = seen.aspect};
    return {own.ViewportToWorld({0, 0, depth}), own.ViewportToWorld({0, 1, depth}), own.ViewportToWorld({1, 1, depth}),
            own.ViewportToWorld({1, 0, depth})};
}

}  // namespace zarv
