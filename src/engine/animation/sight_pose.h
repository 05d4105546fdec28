#pragma once

#include <cstdint>
#include <limits>

#include "engine/camera/view.h"
#include "engine/scene/object.h"

namespace zarv {

/// A component's pose of what it moves, where nothing reads that but drawing, may wait while the component lies well
/// outside what the main camera sees: the component keeps its own time in every frame and hands its pose over here,
/// and it is posed when a frame that may show it is gathered, or in the first frame that finds it near the camera,
/// or when the component asks, to the bit as if every frame had posed it. Game code that reads what is moved so must
/// do so within sight.
class SightPose {
public:
    /// `pose` poses its component as the component's time now stands.
    SightPose(Component& owner, void (*pose)(Component&)) : owner(&owner), pose(pose) {}
    SightPose(const SightPose&) = delete;
    SightPose& operator=(const SightPose&) = delete;
    ~SightPose();

    /// Poses now, unless `onlyDraws` and the component lies well outside what the main camera saw at the end of the
    /// last frame, which is where this frame's updates find it; then the pose waits.
    void Pose(bool onlyDraws);
    /// Where the component is seen from: by default its object, but a component that moves its own object names one
    /// that stays put, whose place is not worked out afresh in every frame.
    void SetPlace(Transform& transform) { place = &transform; }
    void PoseIfDue();
    /// Poses whatever waits that this view may show. Drawing calls this before it gathers a frame.
    static void PoseAllInSight(const View& view);

    /// Whether nothing at or below the transform reads where it is but what draws it, as of the last change of shape
    /// below `shapeRoot`: `test` decides afresh only then.
    template <class Test>
    bool OnlyDraws(const Transform& shapeRoot, Test test) {
        const std::uint64_t shape = shapeRoot.ShapeRevision();
        if (shape != drawsOnlyAsOf) {
            drawsOnlyAsOf = shape;
            drawsOnly = test();
        }
        return drawsOnly;
    }
    /// Whether nothing at or below the transform but models, sprites and this pose's own component is there: models
    /// and sprites read their transforms only as a frame is gathered, and anything else may read them at any time.
    bool OnlyDrawnBelow(const Transform& transform) const;

private:
    bool InSight(const Frustum& sight) const;

    Component* owner;
    void (*pose)(Component&);
    Ref<Transform> place;
    bool due = false;
    bool drawsOnly = false;
    std::uint64_t drawsOnlyAsOf = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace zarv
