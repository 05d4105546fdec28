/*
 * Keeps a rectangle hung from its parent's anchors while the transform holds the actual position.
 * The size is the anchor span plus `sizeDelta`, and the anchored position is the transform's
 * distance from the stored `anchorPoint`. Setting the anchors, pivot or size ends in `Refresh`,
 * which moves the transform after the anchors and, if the rectangle has changed, tells the
 * rectangles below, the object's widgets, the layout above and the listeners.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/layout_group.h"

namespace zarv {
namespace {

/// Changes smaller than this are rounding, and must not keep layouts busy.
constexpr float kNegligible = 0.01f;

bool Differs(Vec2 first, Vec2 second) {
    return glm::any(glm::greaterThan(glm::abs(first - second), Vec2(kNegligible)));
}

}  // namespace

RectTransform& RectTransform::Of(const SceneEntity& entity) {
    RectTransform* found = entity.Find<RectTransform>();
    return found ? *found : entity.GetObject().Add<RectTransform>();
}

void RectTransform::Describe(Fields& fields) {
    fields("anchor", anchors)("pivot", pivot)("at", at)("size", sizeDelta)("margin", margin);
    fields("anchorPoint", anchorPoint);
}

void RectTransform::OnAssemble() {
    if (!anchors && sizeDelta != Vec2(0) && margin.Total() == Vec2(0)) anchors = Anchors{};
    // 1 along each axis where the anchors differ and 0 elsewhere, so it switches the margin on per
    // axis. With a pivot of 0.5, margins of 30 left and 10 right shift the pivot by 30 - 40 * 0.5
    // = 10 and give a size delta of -40.
    const Vec2 stretched(glm::notEqual(AnchorMin(), AnchorMax()));
    if (!pivot) pivot = GetAnchors().Center();
    const Vec2 marginShift = (Vec2(margin.left, margin.bottom) - margin.Total() * Pivot()) * stretched;
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vec3(at + marginShift, 0));
    sizeDelta = glm::mix(sizeDelta, -margin.Total(), stretched);
    // Cleared once they are folded in, so that they cannot count twice.
    at = {};
    margin = {};
}

void RectTransform::OnParentChanged() {
    const Transform& transform = GetTransform();
    const bool wasMovedItself = !knownParent.GetHandle().Empty() && knownParent != transform.Parent();
    // Takes the new anchor point without moving the transform, so `Refresh` finds nothing to
    // follow and the kept world pose stands.
    if (wasMovedItself && transform.KeptWorldPose()) anchorPoint = FindAnchorPoint();
    Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchors = {min, max};
    Refresh();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    Refresh();
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(GetTransform().LocalPosition()) - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchorPoint = FindAnchorPoint();
    GetTransform().SetLocalPosition({anchorPoint + position, GetTransform().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // The inverse of `OffsetMin`: offsets (10, 10) and (-10, -20) give a size delta of (-20, -30)
    // and, with a centred pivot, a position of (0, -5).
    SetAnchoredPosition(min + sizeDelta * Pivot());
}

void RectTransform::FitTo(Vec2 size, SizeFit sides) {
    if (HasFlags(sides, SizeFit::Width)) SetWidth(size.x);
    if (HasFlags(sides, SizeFit::Height)) SetHeight(size.y);
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * Pivot(), size * (1.f - Pivot())};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) { return GetTransform().TransformPoint({rect.At({x, y}), 0}); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return GetTransform().InverseTransformPoint({screenPoint, 0});
}

Rect RectTransform::ParentRect() const {
    const RectTransform* rect = Above();
    return rect ? rect->LocalRect() : Rect{};
}

const RectTransform* RectTransform::Above() const {
    // Every frame's layouts, labels and touches ask for the parent's rectangle many times over.
    if (aboveTop && aboveTop->ShapeRevision() == aboveTopShape) return above.Get();
    const Transform* at = GetTransform().Parent();
    if (!at) return nullptr;
    const RectTransform* found = nullptr;
    for (;; at = at->Parent()) {
        found = at->Find<RectTransform>();
        // Stops at the root at the latest, so that `at` still names an object whose shape can be
        // watched, even when no rectangle was found.
        if (found || !at->Parent()) break;
    }
    above = found;
    aboveTop = *at;
    aboveTopShape = at->ShapeRevision();
    return found;
}

Vec2 RectTransform::AnchorSpan() const {
    const Vec2 share = AnchorMax() - AnchorMin();
    // Anchors that coincide span nothing, whatever the parent's size, so the search for the parent
    // is spared.
    return share == Vec2(0) ? share : ParentRect().Size() * share;
}

Vec2 RectTransform::FindAnchorPoint() const {
    return ParentRect().At(glm::mix(AnchorMin(), AnchorMax(), Pivot()));
}

void RectTransform::Refresh() {
    knownParent = GetTransform().Parent();
    // The argument is worked out from the old anchor point before the call replaces it, which
    // carries the anchored position over.
    if (FindAnchorPoint() != anchorPoint) SetAnchoredPosition(AnchoredPosition());
    const Rect rect = LocalRect();
    if (!Differs(rect.min, announced.min) && !Differs(rect.max, announced.max)) return;
    // Stored before announcing, so a nested `Refresh` does not announce the same rectangle again.
    // Small changes are measured against this value and so still count once they add up.
    announced = rect;
    AnnounceChange();
}

void RectTransform::AnnounceChange() {
    RefreshBelow(GetTransform());
    for (Widget* widget : FindAll<Widget>()) widget->OnResized();
    LayoutGroup::RequestAround(GetTransform());
    OnChanged.Invoke();
}

// Stops at the first rectangle on each branch, whose own `Refresh` passes a change further down.
// Objects without one are looked through, since the rectangles beneath them hang from the same
// parent.
void RectTransform::RefreshBelow(const Transform& parent) {
    for (const Transform* child : parent.Children()) {
        if (auto* rect = child->Find<RectTransform>()) {
            rect->Refresh();
        } else {
            RefreshBelow(*child);
        }
    }
}

}  // namespace zarv
