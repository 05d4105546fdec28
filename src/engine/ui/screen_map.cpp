#include "engine/ui/screen_map.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ranges>
#include <span>
#include <tuple>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/prefetch.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/viewport_projection.h"

namespace zarv {
namespace {

/// How many canvases ahead of the one being looked at are asked for from memory.
constexpr std::size_t kFetchAhead = 4;

Rect Enclosing(const Rect& rect, Vec2 point) {
    return {glm::min(rect.min, point), glm::max(rect.max, point)};
}

/// The bounds on the screen of a rectangle; empty when part of it is behind the camera. `lens` is null for a canvas on
/// the screen.
Rect Project(const Rect& rect, const Mat4& matrix, const ViewportProjection* lens) {
    if (!lens) return BoundsAfter(matrix, rect);
    std::optional<Rect> bounds;
    for (const Vec2& share : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec3 seen = lens->ToViewport(matrix * Vec4(rect.At(share), 0, 1));
        if (seen.z <= 0) return {};
        const Vec2 point = Vec2(seen) * Vec2(Screen::Size());
        bounds = Enclosing(bounds.value_or(Rect{point, point}), point);
    }
    return *bounds;
}

/// Its rectangle; for a text without one, the room that the text takes.
Rect ExtentOf(const CanvasNode& node, const Text* text) {
    Rect rect = RectOf(node).LocalRect();
    if (!rect.Empty() || !text) return rect;
    const Vec2 half = MeasureText(ParseRichText(text->GetText(), text->FontSize()), INFINITY, 1) / 2.f;
    return {rect.Center() - half, rect.Center() + half};
}

/// Those that show anything: most are hidden wholly at any moment, and are neither placed, sorted nor walked.
std::vector<const Canvas*> CanvasesBackToFront(const Camera* camera, const View& view) {
    const Frustum frustum = view.GetFrustum();
    const auto shows = [&](const Canvas* canvas) {
        if (canvas->IsInWorld()) {
            if (static_cast<const WorldCanvas*>(canvas)->Yielded()) return false;
            if (!camera || !camera->CullingMask().Contains(canvas->GetObject().Layer())) return false;
            const BoundingSphere bounds = static_cast<const WorldCanvas*>(canvas)->Bounds();
            if (!frustum.Touches(bounds.center, bounds.radius)) return false;
        }
        return CanvasShows(*canvas);
    };
    // The canvases lie all over memory, and the look at each waits on it, on its object and on what its walks have
    // kept: the canvases a few places on are asked for, and what hangs from those a little nearer, as each is looked
    // at.
    const std::vector<Canvas*>& all = Canvas::All();
    const auto fetchBelow = [&](std::size_t place) {
        if (place >= all.size()) return;
        __builtin_prefetch(&all[place]->GetObject());
        __builtin_prefetch(all[place]->KeptWalk().get());
    };
    for (std::size_t place = 0; place < kFetchAhead; ++place) FetchAhead(std::span(all), place);
    for (std::size_t place = 0; place < kFetchAhead / 2; ++place) fetchBelow(place);
    std::vector<const Canvas*> canvases;
    for (std::size_t place = 0; place < all.size(); ++place) {
        FetchAhead(std::span(all), place + kFetchAhead);
        fetchBelow(place + kFetchAhead / 2);
        if (shows(all[place])) canvases.push_back(all[place]);
    }
    // Each canvas's place in the order is worked out once, not at every comparison.
    struct Placed {
        std::tuple<bool, int, float> order;
        const Canvas* canvas;
    };
    std::vector<Placed> placed;
    placed.reserve(canvases.size());
    for (const Canvas* canvas : canvases) {
        const float depth = canvas->IsInWorld() ? view.Depth(canvas->GetTransform().Position()) : 0;
        placed.push_back({std::tuple(!canvas->IsInWorld(), canvas->SortingOrder(), -depth), canvas});
    }
    std::ranges::stable_sort(placed, {}, &Placed::order);
    std::ranges::transform(placed, canvases.begin(), &Placed::canvas);
    return canvases;
}

bool Shows(const Graphic* graphic) {
    return graphic && graphic->Enabled() && graphic->Alpha() > 0;
}

bool Blocks(const Graphic* graphic) {
    return graphic && graphic->Enabled() && graphic->BlocksTouches();
}

}  // namespace

ScreenMap::ScreenMap() {
    ScreenCanvas::FitAll();
    Widget::FlushLayout();
    const Camera* camera = Camera::Main();
    const View view = camera ? camera->GetView() : View{};
    const Rect screen{{}, Screen::Size()};
    const ViewportProjection projection(view);
    // One visitor for all the canvases, made once: only where the canvas stands changes from one to the next.
    const ViewportProjection* lens = nullptr;
    Mat4 placement{1};
    const std::function<void(const CanvasNode&, const Presentation&)> visit = [&](const CanvasNode& listed,
                                                                                  const Presentation& presentation) {
        const Transform& node = *listed.transform;
        const Image* image = listed.image;
        const Text* text = listed.text;
        const Control* control = listed.control;
        const bool blocks = (control && control->Enabled()) || Blocks(image) || Blocks(text);
        if (!blocks && !Shows(image) && !(Shows(text) && !text->GetText().empty())) return;

        Rect extent = BoundsAfter(presentation.toCanvasAtRest, ExtentOf(listed, text));
        if (presentation.clip) extent = extent.Intersection(*presentation.clip);
        if (extent.Empty()) return;
        const Rect bounds = Project(extent, placement, lens).Intersection(screen);
        if (bounds.Empty()) return;
        areas.push_back({&node, text, control, bounds, blocks && presentation.takesTouches, presentation.interactable});
    };
    for (const Canvas* canvas : CanvasesBackToFront(camera, view)) {
        lens = canvas->IsInWorld() ? &projection : nullptr;
        placement = canvas->Placement(view);
        WalkCanvas(*canvas, visit);
    }
}

const ScreenMap::Area* ScreenMap::AreaAt(Vec2 screenPoint) const {
    for (const Area& area : std::views::reverse(areas)) {
        if (area.blocksTouches && area.bounds.Contains(screenPoint)) return &area;
    }
    return nullptr;
}

Control* ScreenMap::ControlAt(Vec2 screenPoint) const {
    const Area* area = AreaAt(screenPoint);
    Control* control = area && area->interactable ? NearestControl(area->node) : nullptr;
    return control && control->Interactable() ? control : nullptr;
}

Control* NearestControl(const Transform* node) {
    for (; node; node = node->Parent()) {
        auto* control = node->Find<Control>();
        if (control && control->Enabled()) return control;
    }
    return nullptr;
}

}  // namespace zarv
