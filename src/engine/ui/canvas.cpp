#include "engine/ui/canvas.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/static.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_router.h"

namespace zarv {
namespace {

/// Canvases of one sorting order are drawn in the order in which they were enabled.
constexpr int kRanksPerOrder = 4096;
/// How far beyond its rectangle a world canvas may draw, in canvas units.
constexpr float kWorldOverhang = 400;
constexpr float kLeastParentScale = 1e-4f;
/// A nudged world canvas stays between these shares and multiples of its own depth.
constexpr float kNudgeDepthReach = 2;
constexpr float kNudgeNearestShare = -0.4f;
constexpr float kNudgeLift = 1;

Static<std::vector<Canvas*>> enabledCanvases;
/// A screen canvas among them, and whether it lies within another: most do, and every frame passes over those
/// without reading the canvases themselves. For the others it keeps what the canvas was last fitted to, so that a
/// frame in which neither the screen nor the canvas's transform has changed reads only the transform.
struct ListedScreenCanvas {
    ScreenCanvas* canvas = nullptr;
    const Transform* transform = nullptr;
    glm::ivec2 fittedScreen{0};
    std::uint32_t fittedRevision = 0;
    bool nested = false;
};

/// The screen canvases among them, in the same order: every frame fits them, passing over those in the world.
Static<std::vector<ListedScreenCanvas>> enabledScreenCanvases;

auto PlaceOf(const ScreenCanvas& canvas) {
    return std::ranges::find(*enabledScreenCanvases, &canvas, &ListedScreenCanvas::canvas);
}

/// World canvases are laid out to be read while the view is up to this many units high, where it meets y = 0.
constexpr float kReadableViewHeight = 27;
constexpr float kMostMagnification = 2.2f;
/// No print in the world is drawn fewer pixels high than this, on any screen: a label grows to it, as far as
/// `kMostGrowth`, or gives way. One that is there to be read, such as a site's sign, keeps a little above it.
constexpr float kLeastPrintPixels = 12;
constexpr float kLeastSignPrintPixels = 15.5f;
constexpr float kMostGrowth = 3;

/// A window wider than it is tall has fewer pixels from top to bottom, and would draw the signs' small print a quarter
/// smaller than a phone held upright does; there they are drawn this much larger, and the sea beside the creature,
/// which such a window shows, leaves them the room.
constexpr float kLandscapeMagnification = 1.2f;

/// Grows with the view as an upright phone would see it, and is drawn on this screen as large, against the rest of
/// the screen, as there: a wide window, which sees the world closer, does not also see its signs larger.
float Magnification(const View& view) {
    constexpr float kShallowestDescent = 0.5f;
    const float distance = view.position.y / std::max(-(view.rotation * kForward).y, kShallowestDescent);
    const float share = UprightShare(view.aspect);
    const float uprightHeight = 2 * distance * std::tan(glm::radians(view.lens.fieldOfView) / 2) / share;
    const float shape = Screen::Width() > Screen::Height() ? kLandscapeMagnification : 1;
    return std::clamp(uprightHeight / kReadableViewHeight, 1.f, kMostMagnification) * share * shape;
}

/// How high the view is, in the world's units, at the depth of that point; 0 behind the camera.
float SeenHeightAt(const View& view, Vec3 point) {
    const float depth = view.WorldToViewport(point).z;
    return depth > 0 ? 2 * depth * std::tan(glm::radians(view.lens.fieldOfView) / 2) : 0;
}

}  // namespace

const std::vector<Canvas*>& Canvas::All() {
    return *enabledCanvases;
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    enabledCanvases->push_back(this);
    TouchRouter::Install();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(*enabledCanvases, this);
    // A closed screen keeps none of what its walks found: a game of hours opens most screens once or twice.
    keptWalk.reset();
}

void Canvas::Draw(const View& view, const std::function<QuadList&()>& startList) const {
    const Mat4 placement = Placement(view);
    QuadList* quads = nullptr;
    WalkCanvas(*this, [&](const CanvasNode& node, const Presentation& presentation) {
        for (Graphic* graphic : std::initializer_list<Graphic*>{node.image, node.text}) {
            if (!graphic || !graphic->Enabled()) continue;
            if (!quads) quads = &startList();
            const std::optional<Rect>& clip = presentation.clip;
            quads->SetTransform(placement);
            quads->SetClip(clip ? std::optional(QuadRect{clip->min, clip->max}) : std::nullopt);
            quads->SetTransform(placement * presentation.toCanvas);
            graphic->Guard([&] { graphic->Draw(*quads, presentation.tint); });
        }
    });
}

void ScreenCanvas::FitAll() {
    const std::vector<ListedScreenCanvas>& canvases = *enabledScreenCanvases;
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        const ListedScreenCanvas& listed = canvases[i];
        if (listed.nested) continue;
        if (listed.fittedScreen != Screen::Size() || listed.fittedRevision != listed.transform->Revision()) {
            listed.canvas->Fit();
        }
    }
}

void ScreenCanvas::OnEnable() {
    Canvas::OnEnable();
    enabledScreenCanvases->push_back({.canvas = this, .transform = &GetTransform(), .nested = nested});
    Fit();
}

void ScreenCanvas::OnDisable() {
    Canvas::OnDisable();
    const auto place = PlaceOf(*this);
    if (place != enabledScreenCanvases->end()) enabledScreenCanvases->erase(place);
}

void ScreenCanvas::OnParentChanged() {
    if (IsActiveAndEnabled()) Fit();
}

void ScreenCanvas::Submit(RenderQueue& queue) {
    Draw(queue.GetView(), [&]() -> QuadList& {
        const auto rank = static_cast<int>(std::ranges::find(All(), this) - All().begin());
        return queue.ScreenQuads(SortingOrder() * kRanksPerOrder + rank);
    });
}

float ScreenCanvas::ScaleFactor() const {
    return Screen::Scale();
}

void ScreenCanvas::Fit() {
    Transform& transform = GetTransform();
    const Transform* parent = transform.Parent();
    const Canvas* outer = parent ? parent->FindInParents<Canvas>() : nullptr;
    nested = outer && !outer->IsInWorld();
    if (const auto place = PlaceOf(*this); place != enabledScreenCanvases->end()) place->nested = nested;
    if (nested) return;

    const glm::ivec2 fittedScreen = Screen::Size();
    GetRect().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    GetRect().SetSizeDelta(Vec2(fittedScreen) / ScaleFactor());
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    if (glm::all(glm::greaterThan(glm::abs(parentScale), Vec3(kLeastParentScale)))) {
        transform.SetLocalScale(ScaleFactor() / parentScale);
        transform.SetPose({Vec2(fittedScreen) * GetRect().Pivot(), 0}, kNoRotation);
    }
    // Found again: resizing the rectangle may have let others enable or disable canvases.
    if (const auto place = PlaceOf(*this); place != enabledScreenCanvases->end()) {
        place->fittedScreen = fittedScreen;
        place->fittedRevision = transform.Revision();
    }
}

void WorldCanvas::Describe(Fields& fields) {
    Canvas::Describe(fields);
    fields("pixelsPerUnit", pixelsPerUnit)("billboard", billboard)("staysReadable", staysReadable)("layer", layer);
}

void WorldCanvas::Submit(RenderQueue& queue) {
    if (yielded || !queue.IsVisible(Bounds())) return;
    Draw(queue.GetView(),
         [&]() -> QuadList& { return queue.WorldQuads(layer, SortingOrder(), GetTransform().Position()); });
}

Mat4 WorldCanvas::Placement(const View& view) const {
    Mat4 placement = PlacementAtAnchor(view);
    const Vec3 anchor(placement[3]);
    const Vec3 seen = view.WorldToViewport(anchor);
    if (nudge == Vec2(0) || seen.z <= 0) return placement;
    // The nudged point is found a little above the anchor's height, so that a label slid across the screen neither
    // sinks into a dune nor flies off; within reason, when the camera looks along the floor.
    const Vec2 point = Vec2(seen) + nudge / Vec2(Screen::Size());
    const Vec3 near = view.ViewportToWorld({point, seen.z});
    const Vec3 far = view.ViewportToWorld({point, seen.z * kNudgeDepthReach});
    const float rise = far.y - near.y;
    const float share = std::abs(rise) > 1e-4f ? (anchor.y + kNudgeLift - near.y) / rise : 0;
    placement[3] = Vec4(Lerp(near, far, std::clamp(share, kNudgeNearestShare, 1.f)), 1);
    return placement;
}

Mat4 WorldCanvas::PlacementAtAnchor(const View& view) const {
    const Transform& transform = GetTransform();
    const Quat rotation = billboard ? view.rotation : transform.Rotation();
    const float chosen = staysReadable ? Magnification(view) : 1;
    const float magnification = std::max(chosen, std::min(ReadableGrowth(view, transform.Position()), kMostGrowth));
    Mat4 placement = glm::scale(glm::mat4_cast(rotation), transform.WorldScale() * magnification / pixelsPerUnit);
    placement[3] = Vec4(transform.Position(), 1);
    return placement;
}

bool WorldCanvas::IsReadable(const View& view) const {
    return ReadableGrowth(view, GetTransform().Position()) <= kMostGrowth;
}

float WorldCanvas::ReadableGrowth(const View& view, Vec3 anchor) const {
    const float print = SmallestPrint();
    const float seenHeight = SeenHeightAt(view, anchor);
    if (print <= 0 || seenHeight <= 0) return 1;
    const float pixelsPerUnit = static_cast<float>(Screen::Height()) / seenHeight;
    const float printPixels = print * std::abs(GetTransform().WorldScale().y) / this->pixelsPerUnit * pixelsPerUnit;
    return std::max(1.f, (staysReadable ? kLeastSignPrintPixels : kLeastPrintPixels) / printPixels);
}

float WorldCanvas::SmallestPrint() const {
    if (smallestPrint >= 0) return smallestPrint;
    smallestPrint = 0;
    const float canvasScale = std::abs(GetTransform().WorldScale().y);
    if (canvasScale <= 0) return smallestPrint;
    // Hidden print counts too: a label keeps one size as its parts come and go.
    for (const Text* text : FindAllInChildren<Text>(Search::IncludeInactive)) {
        const float size = text->FontSize() * std::abs(text->GetTransform().WorldScale().y) / canvasScale;
        if (size > 0 && (smallestPrint == 0 || size < smallestPrint)) smallestPrint = size;
    }
    return smallestPrint;
}

BoundingSphere WorldCanvas::Bounds() const {
    const float reach = (glm::length(GetRect().Size()) + kWorldOverhang) *
                        std::max(staysReadable ? kMostMagnification * kLandscapeMagnification : 1, kMostGrowth);
    return {GetTransform().Position(), reach / pixelsPerUnit * std::abs(GetTransform().WorldScale().x)};
}

}  // namespace zarv
