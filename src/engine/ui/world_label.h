#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/canvas.h"

namespace zarv {

class CanvasGroup;
class UiView;

/// Which of two world labels keeps its place where they would meet; the higher one wins.
ZARV_ENUM(LabelImportance, Rest = 0, Talk = 1, Reached = 2, Caught = 3);

/// A world canvas that takes its turn on a crowded screen; "worldLabel" in content, with its importance. Every label
/// is moved on the screen, as little as it can be, out of the ring around the creature, off the HUD and off the labels
/// that matter more. One that cannot be moved, or that finds no free place, gives way and is not drawn, nor pressed,
/// until it fits again. One under a finger keeps still. They are placed in every frame, drawn or not: a label on its way
/// glides by each frame's share toward that frame's place, among that frame's crowd, so that a picture taken after any
/// wait shows it where a player watching every frame would have seen it.
class WorldLabel final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Places every enabled label; run once a frame, after the layout.
    static void ArrangeAll();

    LabelImportance Importance() const { return importance; }
    void SetImportance(LabelImportance value);
    bool Moves() const { return moves; }
    /// Where it was last drawn, in screen points; empty while it gives way or is off the screen.
    const Rect& Placed() const { return placed; }

private:
    // What every frame reads of every label comes first, together.
    LabelImportance importance = LabelImportance::Rest;
    /// A sign that belongs where it stands gives way instead.
    bool moves = true;
    /// Off for what is placed around the creature already, such as the distances of the arrows on its ring.
    bool keepsOutOfRing = true;
    bool wasPlaced = false;
    bool companionsShown = true;
    Ref<WorldCanvas> canvas;
    Rect placed;
    /// A size around the pivot, in canvas units, that counts as shown whatever the canvas draws: room for what is
    /// drawn there beside it, such as an arrow's medal.
    Vec2 pivotRoom{0};
    /// Drawn beside it in the world, such as a sign's picture or an arrow's medal: they give way with it, but those
    /// at a pivot with room of its own stay while that room is clear of the HUD.
    std::vector<Ref<Drawable>> companions;
    /// The share of the remaining way that it moves, per second; it jumps when it first shows.
    float glideSpeed = 14;
    /// The part of the rectangle that must stay clear, in shares of it from the bottom left.
    Rect body{{0, 0}, {1, 1}};

    /// Where it comes among the ranks by which labels choose their places: the higher importance first, and among
    /// equals one that cannot move.
    int Rank() const;
    /// `pivotShown`: what stands at the pivot is still drawn while the label gives way.
    void GiveWay(bool yielded, bool pivotShown = false);
};

/// A rectangle of a screen canvas that world labels stay off while it is shown: a block of the HUD.
class KeepClear final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// In screen points; empty while a view above it is hidden or a group fades it out wholly.
    Rect OnScreen() const;
    static std::vector<Rect> All();
    /// Adds those of `All` to the end of `rects`.
    static void AddAll(std::vector<Rect>& rects);

private:
    /// What may hide a block on its way up to its canvas: the view and the group of an object from its own up to the
    /// canvas's.
    struct Step {
        const UiView* view = nullptr;
        const CanvasGroup* group = nullptr;
    };

    /// Finds the steps again once the way has changed: every frame reads them for each block of the HUD.
    void FindWayUp() const;

    /// Only the objects with a view or a group, nearest first.
    mutable std::vector<Step> wayUp;
    /// Whether the way ends at a canvas on the screen, the only kind whose blocks are kept clear; a canvas keeps its
    /// kind, so this holds as long as the steps.
    mutable bool onScreenCanvas = false;
    /// Its own rectangle, found with the steps; null where it had none.
    mutable const RectTransform* rect = nullptr;
    /// The canvas's object, or the root where there is none, and its shape when the steps were found: a change on
    /// the way changes that shape.
    mutable Ref<const Transform> top;
    mutable std::uint64_t topShape = 0;
};

/// The ring that world labels keep out of, around the thing that the player watches: a sphere of the world, as the
/// main camera sees it. One with `keptOffBy` below `Caught` keeps off only the labels that matter that much or less,
/// as a bite keeps the numbers that fly from it off its flash and leaves the bar of what is caught in its place.
class LabelKeepOut final : public Component {
public:
    void Describe(Fields& fields) override { fields("radius", radius)("keptOffBy", keptOffBy); }
    void OnEnable() override;
    void OnDisable() override;

    float Radius() const { return radius; }
    LabelImportance KeptOffBy() const { return keptOffBy; }

private:
    float radius = 1.5f;
    LabelImportance keptOffBy = LabelImportance::Caught;
};

/// Moves a rectangle along the line from the circle's centre through its own, the least way that takes it out.
Rect PushOutOfCircle(const Rect& rect, Vec2 center, float radius);
/// Moves a rectangle the least way that puts it wholly within the bounds, or centres it where it cannot fit.
Rect KeepWithin(const Rect& rect, const Rect& bounds);
bool Overlaps(const Rect& first, const Rect& second);

}  // namespace zarv
