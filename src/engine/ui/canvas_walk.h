#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/ui/canvas.h"

namespace zarv {

class CanvasGroup;
class Control;
class Image;
class Mask;
class RectTransform;
class Text;
class UiView;

/// An object of a canvas, with the components that a walk reads.
struct CanvasNode {
    const Transform* transform = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Control* control = nullptr;
    const CanvasGroup* group = nullptr;
    const UiView* view = nullptr;
    const Mask* mask = nullptr;
    /// Null where the object had no rectangle when it was listed.
    const RectTransform* rect = nullptr;
};

/// The node's rectangle; one is added, as everywhere, where it has none.
const RectTransform& RectOf(const CanvasNode& node);

/// An object as its canvas shows it, after all that the groups, views, masks and pressed buttons above it do.
struct Presentation {
    /// From the object's space to the canvas's.
    Mat4 toCanvas{1};
    /// The same, leaving out how far buttons are pressed in: a button does not shrink away from the finger on it.
    Mat4 toCanvasAtRest{1};
    Color tint;
    /// In the canvas's space.
    std::optional<Rect> clip;
    bool interactable = true;
    bool takesTouches = true;
};

/// Visits the canvas's visible objects in drawing order, leaving out those of canvases within it. Drawing, touches
/// and the screen query all go by this, so that they cannot disagree. The objects that a walk reaches and their
/// components are kept until the canvas changes shape; whether each is switched on is read at every walk.
void WalkCanvas(const Canvas& canvas, const std::function<void(const CanvasNode&, const Presentation&)>& visit);
/// Whether a walk of the canvas would visit anything: false where a group or a view at or above it hides it wholly.
bool CanvasShows(const Canvas& canvas);

/// The upright bounds of a flat rectangle after a transformation.
Rect BoundsAfter(const Mat4& matrix, const Rect& rect);

}  // namespace zarv
