#include "engine/ui/canvas_walk.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_view.h"

namespace zarv {
namespace {

using Visitor = std::function<void(const Transform&, const Presentation&)>;

// What a full press does to a button.
constexpr float kPressShrink = 0.06f;
constexpr float kPressSink = 5;
constexpr float kPressShade = 0.1f;

template <class T>
T* FindEnabled(const Transform& node) {
    T* found = node.Find<T>();
    return found && found->Enabled() ? found : nullptr;
}

Mat4 LocalMatrix(const Transform& node) {
    Mat4 matrix = glm::scale(glm::mat4_cast(node.LocalRotation()), node.LocalScale());
    matrix[3] = Vec4(node.LocalPosition(), 1);
    return matrix;
}

void Move(Presentation& presentation, const Mat4& motion) {
    presentation.toCanvas *= motion;
    presentation.toCanvasAtRest *= motion;
}

/// Applies the node's group and view, and returns the view.
const UiView* ApplyVisibility(const Transform& node, Presentation& presentation) {
    if (const auto* group = FindEnabled<CanvasGroup>(node)) {
        presentation.tint.a *= group->Alpha();
        presentation.interactable &= group->Interactable();
        presentation.takesTouches &= group->BlocksTouches();
    }
    const auto* view = FindEnabled<UiView>(node);
    if (view) {
        presentation.tint.a *= view->Opacity();
        presentation.takesTouches &= view->IsShown();
    }
    return view;
}

void PressIn(const Control& control, Presentation& presentation) {
    const float depth = control.Depression();
    if (depth == 0) return;
    const Vec3 center(control.GetRect().LocalRect().Center(), 0);
    const Mat4 sunk = glm::translate(presentation.toCanvas, center - kUp * kPressSink * depth);
    presentation.toCanvas = glm::translate(glm::scale(sunk, Vec3(1 - kPressShrink * depth)), -center);
    const float shade = 1 - kPressShade * Clamp01(depth);
    presentation.tint = presentation.tint * Color{shade, shade, shade, 1};
}

void Walk(const Transform& node, Presentation presentation, const UiView* view, const Visitor& visit) {
    if (const UiView* own = ApplyVisibility(node, presentation)) view = own;
    if (presentation.tint.a <= 0) return;
    if (view && view->IsAnimating() && &view->Body() == &node) Move(presentation, view->Motion());
    if (const auto* control = node.Find<Control>()) PressIn(*control, presentation);
    visit(node, presentation);

    if (const auto* mask = FindEnabled<Mask>(node)) {
        const Rect bounds = BoundsAfter(presentation.toCanvas, mask->GetRect().LocalRect());
        presentation.clip = presentation.clip ? presentation.clip->Intersection(bounds) : bounds;
        if (presentation.clip->Empty()) return;
    }
    for (const Transform* child : node.Children()) {
        if (!child->GetObject().ActiveSelf() || child->Find<Canvas>()) continue;
        Presentation below = presentation;
        Move(below, LocalMatrix(*child));
        Walk(*child, below, view, visit);
    }
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const Visitor& visit) {
    Presentation presentation;
    for (const Transform* above = canvas.GetTransform().Parent(); above; above = above->Parent()) {
        ApplyVisibility(*above, presentation);
    }
    Walk(canvas.GetTransform(), presentation, nullptr, visit);
}

Rect BoundsAfter(const Mat4& matrix, const Rect& rect) {
    const Vec2 center(matrix * Vec4(rect.Center(), 0, 1));
    const Vec2 half = (glm::abs(Vec2(matrix[0])) * rect.Width() + glm::abs(Vec2(matrix[1])) * rect.Height()) / 2.f;
    return {center - half, center + half};
}

}  // namespace zarv
