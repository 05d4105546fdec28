#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

/// Tweens of widgets. Each has its first argument as its target, for `tween::Kill`.
namespace zarv::tween {

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color color, float seconds);
Tween Fill(Ref<Image> image, float amount, float seconds);

Tween MoveAnchored(Ref<RectTransform> rect, Vec2 position, float seconds);
Tween MoveAnchoredX(Ref<RectTransform> rect, float x, float seconds);
Tween MoveAnchoredY(Ref<RectTransform> rect, float y, float seconds);
Tween Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float seconds);

}  // namespace zarv::tween
