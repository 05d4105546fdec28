/*
 * Places interface rectangles by their pivot or a corner, and converts points between world,
 * screen, viewport and canvas coordinates. The position setters share `PlacePoint`, which works in
 * the parent's space. The canvas conversions all end in `ViewportToCanvasPosition`, which moves
 * the origin to the middle of the canvas.
 */
#include "game/framework/extensions/rect_extensions.h"

#include "engine/input/screen.h"
#include "game/framework/extensions/transform_extensions.h"

namespace zarv::inline Calvane::inline Extensions {
namespace {

void PlacePoint(const RectTransform& rect, Vec2 share, Vec2 position) {
    Transform& transform = rect.GetTransform();
    // The local position is that of the pivot, so the wanted point is offset by its distance to
    // the pivot. With size 100 x 50, a pivot of (0.5, 0.5) and share (0, 0), position (10, 10)
    // puts the pivot at (60, 35). The depth is kept.
    transform.SetLocalPosition({position + (rect.Pivot() - share) * rect.Size(), transform.LocalPosition().z});
}

}  // namespace

namespace RExtensionsRect {

void SetDefaultScale(const RectTransform& rect) {
    RExtensionsTransform::ResetScale(rect.GetTransform());
}

void SetPivotAndAnchors(RectTransform& rect, Vec2 share) {
    rect.SetPivot(share);
    rect.SetAnchors(share, share);
}

void SetPositionOfPivot(const RectTransform& rect, Vec2 position) {
    // Passing the pivot as the share makes the offset zero, so the position is used as it is.
    PlacePoint(rect, rect.Pivot(), position);
}

void SetLeftBottomPosition(const RectTransform& rect, Vec2 position) {
    PlacePoint(rect, {0, 0}, position);
}

void SetLeftTopPosition(const RectTransform& rect, Vec2 position) {
    PlacePoint(rect, {0, 1}, position);
}

void SetRightBottomPosition(const RectTransform& rect, Vec2 position) {
    PlacePoint(rect, {1, 0}, position);
}

void SetRightTopPosition(const RectTransform& rect, Vec2 position) {
    PlacePoint(rect, {1, 1}, position);
}

Rect RectTransformToScreenSpace(const RectTransform& rect, const Camera& camera, bool cutDecimals) {
    const Canvas* canvas = rect.FindInParents<Canvas>();
    const auto onScreen = [&](Vec3 corner) {
        // Only corners on a world canvas need projecting: each is taken into the canvas's own
        // space, placed for the camera's view and then projected. Other corners already count as
        // screen points.
        if (canvas && canvas->IsInWorld()) {
            const Vec4 onCanvas(canvas->GetTransform().InverseTransformPoint(corner), 1);
            corner = camera.WorldToScreenPoint(canvas->Placement(camera.GetView()) * onCanvas);
        }
        return Vec2(cutDecimals ? glm::trunc(corner) : corner);
    };
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rect.WorldCorners();
    // Two opposite corners make the result; the other two are not consulted.
    return {onScreen(bottomLeft), onScreen(topRight)};
}

Vec2 WorldPointToCanvasLocalRectTransformPoint(Vec3 worldPoint, const Camera& camera, const RectTransform& parentRect) {
    return parentRect.ScreenToLocal(camera.WorldToScreenPoint(worldPoint));
}

void DestroyChildren(const SceneEntity& parent) {
    RExtensionsTransform::ClearChildren(parent.GetTransform());
}

}  // namespace RExtensionsRect

Vec3 RExtensionsCanvas::ViewportToCanvasPosition(const Canvas& canvas, Vec3 viewportPosition) {
    // Viewport coordinates run from 0 to 1, so taking away a half puts zero in the middle: (0.75,
    // 0.5) on an 800 x 600 canvas gives (200, 0). The incoming depth is dropped.
    return {(Vec2(viewportPosition) - 0.5f) * canvas.GetRect().Size(), 0};
}

Vec3 RExtensionsCanvas::ScreenToCanvasPosition(const Canvas& canvas, Vec3 screenPosition) {
    return ViewportToCanvasPosition(canvas, {Vec2(screenPosition) / Vec2(Screen::Size()), 0});
}

Vec3 RExtensionsCanvas::WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, const Camera* camera) {
    // Without a camera argument there must be a main camera, as it is used straight away.
    const Ref<const Camera> through = camera ? camera : Camera::Main();
    return ViewportToCanvasPosition(canvas, through->WorldToViewportPoint(worldPosition));
}

}  // namespace zarv::inline Calvane::inline Extensions
