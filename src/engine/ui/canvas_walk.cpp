#include "engine/ui/canvas_walk.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"

namespace zarv {
namespace {

using Visitor = std::function<void(const CanvasNode&, const Presentation&)>;

// What a full press does to a button.
constexpr float kPressShrink = 0.06f;
constexpr float kPressSink = 5;
constexpr float kPressShade = 0.1f;

template <class T>
const T* Enabled(const T* found) {
    return found && found->Enabled() ? found : nullptr;
}

Mat4 LocalMatrix(const Transform& node) {
    Mat4 matrix = glm::scale(glm::mat4_cast(node.LocalRotation()), node.LocalScale());
    matrix[3] = Vec4(node.LocalPosition(), 1);
    return matrix;
}

/// Floats as their bits, to be compared bit for bit rather than by value: a zero of the other sign may give a product
/// of the other sign.
template <std::size_t Count>
using Bits = std::array<std::uint32_t, Count>;

/// An object's place within its parent: its position, rotation and scale.
Bits<10> PoseBits(const Transform& node) {
    const Vec3 position = node.LocalPosition();
    const Quat rotation = node.LocalRotation();
    const Vec3 scale = node.LocalScale();
    Bits<10> bits{};
    std::memcpy(bits.data(), glm::value_ptr(position), 3 * sizeof(float));
    std::memcpy(bits.data() + 3, glm::value_ptr(rotation), 4 * sizeof(float));
    std::memcpy(bits.data() + 7, glm::value_ptr(scale), 3 * sizeof(float));
    return bits;
}

Bits<16> MatrixBits(const Mat4& matrix) {
    Bits<16> bits{};
    std::memcpy(bits.data(), glm::value_ptr(matrix), sizeof(bits));
    return bits;
}

/// Without a branch, as this is asked for every object of every walk.
template <std::size_t Count>
bool Same(const Bits<Count>& first, const Bits<Count>& second) {
    std::uint32_t differs = 0;
    for (std::size_t at = 0; at < Count; ++at) differs |= first[at] ^ second[at];
    return differs == 0;
}

/// `pressed`: a button above has been pressed in, so that the two matrices differ; until then they are the same, and
/// the one is copied rather than worked out twice.
void Move(Presentation& presentation, const Mat4& motion, bool pressed) {
    presentation.toCanvas *= motion;
    if (pressed) {
        presentation.toCanvasAtRest *= motion;
    } else {
        presentation.toCanvasAtRest = presentation.toCanvas;
    }
}

/// Applies a node's group and view, and returns the view.
const UiView* ApplyVisibility(const CanvasGroup* ownGroup, const UiView* ownView, Presentation& presentation) {
    if (const auto* group = Enabled(ownGroup)) {
        presentation.tint.a *= group->Alpha();
        presentation.interactable &= group->Interactable();
        presentation.takesTouches &= group->BlocksTouches();
    }
    const auto* view = Enabled(ownView);
    if (view) {
        presentation.tint.a *= view->Opacity();
        presentation.takesTouches &= view->IsShown();
    }
    return view;
}

/// Returns whether it is pressed in at all.
bool PressIn(const Control& control, Presentation& presentation) {
    const float depth = control.Depression();
    if (depth == 0) return false;
    const Vec3 center(control.GetRect().LocalRect().Center(), 0);
    const Mat4 sunk = glm::translate(presentation.toCanvas, center - kUp * kPressSink * depth);
    presentation.toCanvas = glm::translate(glm::scale(sunk, Vec3(1 - kPressShrink * depth)), -center);
    const float shade = 1 - kPressShade * Clamp01(depth);
    presentation.tint = presentation.tint * Color{shade, shade, shade, 1};
    return true;
}

CanvasNode Listed(const Transform& node) {
    return {.transform = &node,
            .image = node.Find<Image>(),
            .text = node.Find<Text>(),
            .control = node.Find<Control>(),
            .group = node.Find<CanvasGroup>(),
            .view = node.Find<UiView>(),
            .mask = node.Find<Mask>(),
            .rect = node.Find<RectTransform>()};
}

}  // namespace

/// What walks of a canvas have found below it, kept while it keeps its shape: each object that a walk has reached.
/// An object's components are looked for when a walk first comes to it, and its children are listed, all in a row,
/// when a walk first goes below it, so that what stays hidden costs nothing.
struct CanvasWalkPlan {
    struct Entry {
        CanvasNode node;
        /// The node's object, read first of all to pass over what is switched off without a look at its transform.
        const Object* object = nullptr;
        bool found = false;
        bool isCanvas = false;
        /// Where its children begin in `entries`, or -1 until they are listed.
        int firstChild = -1;
        int childCount = 0;
        /// What the last walk that came to it with no button pressed in above multiplied to place it in the canvas,
        /// and what came of it: most of a canvas stands still from one walk to the next, and is not multiplied again.
        bool placedKnown = false;
        Bits<10> pose{};
        Bits<16> above{};
        Mat4 placed{1};
    };
    /// A group or a view above the canvas, or on its own object.
    struct Hider {
        const CanvasGroup* group = nullptr;
        const UiView* view = nullptr;
    };
    /// Most canvases have no more than this many above them, and these are kept in the plan itself, so that a look
    /// at whether a canvas shows reads its plan and the groups and views, and nothing else.
    static constexpr int kNearAbove = 3;

    // What every look at the canvas reads comes first, together.
    std::uint64_t shape = 0;
    /// The topmost object above the canvas, or the canvas where there is none, and its shape when the groups and
    /// views above were found. A group or a view that comes or goes on the way up, or a move of an object on it in
    /// the hierarchy, changes that shape, and the canvas's own shape changes when it moves itself.
    Ref<const Transform> top;
    std::uint64_t topShape = 0;
    bool aboveFound = false;
    bool ownFound = false;
    /// How many groups and views there are above the canvas: the nearest in `nearAbove`, the rest in `farAbove`.
    int aboveCount = 0;
    /// The group and the view of the canvas's own object.
    Hider own;
    std::array<Hider, kNearAbove> nearAbove;
    std::vector<Hider> farAbove;
    std::vector<Entry> entries;
};

namespace {

using Entry = CanvasWalkPlan::Entry;

const Entry& Found(CanvasWalkPlan& plan, int at) {
    Entry& entry = plan.entries[at];
    if (!entry.found) {
        entry.node = Listed(*entry.node.transform);
        entry.isCanvas = entry.node.transform->Find<Canvas>() != nullptr;
        entry.found = true;
    }
    return entry;
}

void ListChildren(CanvasWalkPlan& plan, int at) {
    const Transform& node = *plan.entries[at].node.transform;
    const int first = static_cast<int>(plan.entries.size());
    for (const Transform* child : node.Children()) {
        plan.entries.push_back({.node = {.transform = child}, .object = &child->GetObject()});
    }
    plan.entries[at].firstChild = first;
    plan.entries[at].childCount = static_cast<int>(plan.entries.size()) - first;
}

/// The parent's matrix times the entry's own, kept for the next walk.
const Mat4& Placed(Entry& entry, const Mat4& above) {
    const Bits<10> pose = PoseBits(*entry.node.transform);
    const Bits<16> aboveBits = MatrixBits(above);
    if (!entry.placedKnown || !Same(entry.pose, pose) || !Same(entry.above, aboveBits)) {
        entry.pose = pose;
        entry.above = aboveBits;
        entry.placed = above * LocalMatrix(*entry.node.transform);
        entry.placedKnown = true;
    }
    return entry.placed;
}

/// Applies the node's group and view to what lies above it; false when nothing of it shows.
bool Shows(const CanvasNode& node, Presentation& presentation, const UiView*& view) {
    if (const UiView* own = ApplyVisibility(node.group, node.view, presentation)) view = own;
    return presentation.tint.a > 0;
}

// Entries are read by their place, and a node is copied, because listing children may move the entries. The node's
// group and view are already in the presentation, which the caller made for it: a hidden child is passed over before
// its matrices are worked out.
void Walk(CanvasWalkPlan& plan, int at, Presentation& presentation, const UiView* view, bool pressed,
          const Visitor& visit) {
    const CanvasNode node = Found(plan, at).node;
    if (view && view->IsAnimating() && &view->Body() == node.transform) Move(presentation, view->Motion(), pressed);
    if (node.control && PressIn(*node.control, presentation)) pressed = true;
    visit(node, presentation);

    if (const auto* mask = Enabled(node.mask)) {
        const Rect bounds = BoundsAfter(presentation.toCanvas, mask->GetRect().LocalRect());
        presentation.clip = presentation.clip ? presentation.clip->Intersection(bounds) : bounds;
        if (presentation.clip->Empty()) return;
    }
    if (plan.entries[at].firstChild < 0) ListChildren(plan, at);
    const int first = plan.entries[at].firstChild;
    const int count = plan.entries[at].childCount;
    for (int child = first; child < first + count; ++child) {
        if (!plan.entries[child].object->ActiveSelf() || Found(plan, child).isCanvas) continue;
        const Transform& below = *plan.entries[child].node.transform;
        Presentation belowPresentation = presentation;
        const UiView* belowView = view;
        if (!Shows(plan.entries[child].node, belowPresentation, belowView)) continue;
        if (pressed) {
            Move(belowPresentation, LocalMatrix(below), pressed);
        } else {
            // Unpressed, the two matrices are the same, as `Move` would leave them.
            belowPresentation.toCanvas = Placed(plan.entries[child], presentation.toCanvas);
            belowPresentation.toCanvasAtRest = belowPresentation.toCanvas;
        }
        Walk(plan, child, belowPresentation, belowView, pressed, visit);
    }
}

/// Whether the groups and views found above the canvas are still all that there are.
bool AboveStands(const CanvasWalkPlan& plan) {
    const Transform* top = plan.aboveFound ? plan.top.Get() : nullptr;
    return top && top->ShapeRevision() == plan.topShape;
}

std::shared_ptr<CanvasWalkPlan>& PlanOf(const Canvas& canvas) {
    std::shared_ptr<CanvasWalkPlan>& kept = canvas.KeptWalk();
    const std::uint64_t shape = canvas.GetTransform().ShapeRevision();
    if (kept && kept->shape == shape) return kept;
    kept = std::make_shared<CanvasWalkPlan>();
    kept->shape = shape;
    kept->entries.push_back({.node = {.transform = &canvas.GetTransform()}, .object = &canvas.GetObject()});
    return kept;
}

/// The presentation of the canvas's own object, after the groups and views above it; false when nothing of it shows.
bool PresentRoot(CanvasWalkPlan& plan, const Canvas& canvas, Presentation& presentation, const UiView*& view) {
    if (!AboveStands(plan)) {
        plan.aboveCount = 0;
        plan.farAbove.clear();
        const Transform* top = &canvas.GetTransform();
        for (const Transform* above = top->Parent(); above; above = above->Parent()) {
            const CanvasWalkPlan::Hider hider{.group = above->Find<CanvasGroup>(), .view = above->Find<UiView>()};
            if (hider.group || hider.view) {
                if (plan.aboveCount < CanvasWalkPlan::kNearAbove) {
                    plan.nearAbove[plan.aboveCount] = hider;
                } else {
                    plan.farAbove.push_back(hider);
                }
                ++plan.aboveCount;
            }
            top = above;
        }
        plan.top = *top;
        plan.topShape = top->ShapeRevision();
        plan.aboveFound = true;
    }
    if (!plan.ownFound) {
        const CanvasNode& root = Found(plan, 0).node;
        plan.own = {.group = root.group, .view = root.view};
        plan.ownFound = true;
    }
    const int near = std::min(plan.aboveCount, CanvasWalkPlan::kNearAbove);
    for (int at = 0; at < near; ++at) ApplyVisibility(plan.nearAbove[at].group, plan.nearAbove[at].view, presentation);
    for (const CanvasWalkPlan::Hider& hider : plan.farAbove) ApplyVisibility(hider.group, hider.view, presentation);
    if (const UiView* own = ApplyVisibility(plan.own.group, plan.own.view, presentation)) view = own;
    return presentation.tint.a > 0;
}

/// A canvas that shows nothing keeps only what it needs to tell when it shows again: the objects below it are listed
/// afresh by the next walk that reaches them. A walk under way holds the plan that it walks.
void LetGoBelow(std::shared_ptr<CanvasWalkPlan>& kept) {
    if (kept->entries.size() <= 1) return;
    auto bare = std::make_shared<CanvasWalkPlan>();
    bare->shape = kept->shape;
    bare->top = kept->top;
    bare->topShape = kept->topShape;
    bare->aboveFound = kept->aboveFound;
    bare->ownFound = kept->ownFound;
    bare->aboveCount = kept->aboveCount;
    bare->own = kept->own;
    bare->nearAbove = kept->nearAbove;
    bare->farAbove = kept->farAbove;
    const CanvasWalkPlan::Entry& root = kept->entries.front();
    bare->entries.push_back({.node = root.node, .object = root.object, .found = root.found, .isCanvas = root.isCanvas});
    kept = std::move(bare);
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const Visitor& visit) {
    std::shared_ptr<CanvasWalkPlan>& kept = PlanOf(canvas);
    Presentation presentation;
    const UiView* view = nullptr;
    if (!PresentRoot(*kept, canvas, presentation, view)) return LetGoBelow(kept);
    // Held for the walk, in case a visitor changes the canvas and another walk of it starts afresh.
    const std::shared_ptr<CanvasWalkPlan> plan = kept;
    Walk(*plan, 0, presentation, view, false, visit);
}

bool CanvasShows(const Canvas& canvas) {
    std::shared_ptr<CanvasWalkPlan>& kept = PlanOf(canvas);
    Presentation presentation;
    const UiView* view = nullptr;
    if (PresentRoot(*kept, canvas, presentation, view)) return true;
    LetGoBelow(kept);
    return false;
}

const RectTransform& RectOf(const CanvasNode& node) {
    return node.rect ? *node.rect : RectTransform::Of(*node.transform);
}

Rect BoundsAfter(const Mat4& matrix, const Rect& rect) {
    const Vec2 center(matrix * Vec4(rect.Center(), 0, 1));
    const Vec2 half = (glm::abs(Vec2(matrix[0])) * rect.Width() + glm::abs(Vec2(matrix[1])) * rect.Height()) / 2.f;
    return {center - half, center + half};
}

}  // namespace zarv
