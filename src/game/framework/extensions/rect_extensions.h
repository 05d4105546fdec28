#pragma once

#include "engine/camera/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace zarv::inline Calvane::inline Extensions {

namespace RExtensionsRect {

inline Vec2 GetSize(const RectTransform& rect) {
    return rect.Size();
}
inline float GetWidth(const RectTransform& rect) {
    return rect.Width();
}
inline float GetHeight(const RectTransform& rect) {
    return rect.Height();
}
/// Each grows the rectangle about its pivot.
inline void SetSize(RectTransform& rect, Vec2 size) {
    rect.SetSize(size);
}
inline void SetWidth(RectTransform& rect, float width) {
    rect.SetWidth(width);
}
inline void SetHeight(RectTransform& rect, float height) {
    rect.SetHeight(height);
}

void SetDefaultScale(const RectTransform& rect);
void SetPivotAndAnchors(RectTransform& rect, Vec2 share);

/// Each puts that point of the rectangle at a position in the parent's space.
void SetPositionOfPivot(const RectTransform& rect, Vec2 position);
void SetLeftBottomPosition(const RectTransform& rect, Vec2 position);
void SetLeftTopPosition(const RectTransform& rect, Vec2 position);
void SetRightBottomPosition(const RectTransform& rect, Vec2 position);
void SetRightTopPosition(const RectTransform& rect, Vec2 position);

/// In screen points. The camera matters only for a rectangle on a world canvas.
Rect RectTransformToScreenSpace(const RectTransform& rect, const Camera& camera, bool cutDecimals = false);
/// Where a world point shows within a rectangle on a screen canvas.
Vec2 WorldPointToCanvasLocalRectTransformPoint(Vec3 worldPoint, const Camera& camera, const RectTransform& parentRect);

void DestroyChildren(const SceneEntity& parent);

}  // namespace RExtensionsRect

/// Positions from the middle of a canvas, in its own units.
inline namespace RExtensionsCanvas {

Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec3 viewportPosition);
Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec3 screenPosition);
/// Through the main camera unless given another.
Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, const Camera* camera = nullptr);

}  // namespace RExtensionsCanvas

}  // namespace zarv::inline Calvane::inline Extensions
