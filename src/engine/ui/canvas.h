#pragma once

#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace zarv {

struct CanvasWalkPlan;

/// Draws the widgets at and below its object, and lets fingers reach them.
class Canvas : public Drawable {
public:
    static constexpr int kOrder = -950;

    /// The enabled canvases, in the order in which they were enabled.
    static const std::vector<Canvas*>& All();

    void Describe(Fields& fields) override { fields("order", order); }
    void OnAssemble() override { rect = &GetRect(); }
    void OnEnable() override;
    void OnDisable() override;

    RectTransform& GetRect() const {
        RectTransform* kept = rect.Get();
        return kept ? *kept : RectTransform::Of(*this);
    }
    /// The rectangle found when it was assembled, or null; unlike `GetRect`, it never adds one.
    const RectTransform* KeptRect() const { return rect.Get(); }
    /// A higher canvas covers a lower one of its kind.
    int SortingOrder() const { return order; }
    void SetSortingOrder(int value) { order = value; }

    virtual bool IsInWorld() const = 0;
    /// From the canvas's own space to the world, or to screen points.
    virtual Mat4 Placement(const View& view) const = 0;

    /// What the last walk of the canvas listed, for the next walk; let go while the canvas is switched off or hidden.
    std::shared_ptr<CanvasWalkPlan>& KeptWalk() const { return keptWalk; }

protected:
    /// `startList` is called before the first shape, so a canvas that shows nothing takes no list.
    void Draw(const View& view, const std::function<QuadList&()>& startList) const;

private:
    int order = 0;
    /// Every world label asks for it in every frame; found once, as the canvas is assembled.
    Ref<RectTransform> rect;
    mutable std::shared_ptr<CanvasWalkPlan> keptWalk;
};

/// A canvas as large as the screen, in reference units, wherever in the scene its object is; "canvas" in content.
/// One that lies within another keeps the place that its rectangle gives it, and only sorts by itself.
class ScreenCanvas final : public Canvas {
public:
    /// Keeps every screen canvas on the screen, when that is resized or a canvas's parent moves.
    static void FitAll();

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void Submit(RenderQueue& queue) override;

    /// Pixels to a canvas unit.
    float ScaleFactor() const;
    bool IsInWorld() const override { return false; }
    Mat4 Placement(const View&) const override { return GetTransform().WorldMatrix(); }

private:
    void Fit();

    bool nested = false;
};

/// A canvas that stands at its object in the world; "worldCanvas" in content. What is on it is laid out in the same
/// units as a screen, so its descendants' positions mean something only within the canvas.
class WorldCanvas final : public Canvas {
public:
    void Describe(Fields& fields) override;
    void Submit(RenderQueue& queue) override;

    bool IsInWorld() const override { return true; }
    Mat4 Placement(const View& view) const override;
    /// Where it stands before any nudge.
    Mat4 PlacementAtAnchor(const View& view) const;
    /// Encloses all that it may draw.
    BoundingSphere Bounds() const;

    /// Slides it across the screen by that many screen points, wherever it stands in the world.
    Vec2 Nudge() const { return nudge; }
    void SetNudge(Vec2 points) { nudge = points; }
    /// One that has given way to others is neither drawn nor reached by a finger.
    bool Yielded() const { return yielded; }
    void SetYielded(bool value) { yielded = value; }
    /// Whether its smallest print reaches the least readable size on the screen, grown as far as a label may grow.
    bool IsReadable(const View& view) const;
    /// Forgets the smallest print found on it, after its texts have been resized.
    void ForgetPrint() { smallestPrint = -1; }

private:
    /// How much it must grow at its anchor for its smallest print to reach the least readable size; 1 where that
    /// print is large enough already, or where it has none.
    float ReadableGrowth(const View& view, Vec3 anchor) const;
    /// The smallest font size among the texts on it, in canvas units, found once; 0 for none.
    float SmallestPrint() const;

    /// Canvas units to one unit of the world.
    float pixelsPerUnit = 60;
    /// Faces the camera, however the object is turned.
    bool billboard = true;
    /// Stops shrinking on the screen as the camera backs off, so that it can still be read and pressed.
    bool staysReadable = false;
    WorldLayer layer = WorldLayer::Overlay;
    Vec2 nudge{0};
    bool yielded = false;
    mutable float smallestPrint = -1;
};

}  // namespace zarv
