#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace zarv {

enum class KeepPose { World, Local };

/// Writes the local poses of a transform and of what hangs below it, which were left until someone reads them.
class DeferredPose {
public:
    virtual void WriteDeferredPose() = 0;

protected:
    ~DeferredPose() = default;
};

/// An object's place in space and in the hierarchy. Scales multiply axis by axis; nothing is ever skewed.
class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform() override;

    void DescribeOperations(Operations& operations) override;

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(local.rotation); }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const { return WorldPose().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Leaves the rotation alone when the point is the transform's own position.
    void LookAt(Vec3 point, Vec3 up = kUp);

    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    Mat4 WorldMatrix() const;
    /// Changes whenever the world pose may have, so that a system can skip what has not moved.
    std::uint32_t Revision() const {
        WorldPose();
        return revision;
    }

    /// Leaves the local poses at and below this transform to `writer`, which is asked for them once, just before a
    /// world pose at or below it is next worked out; null forgets it. Until then their local poses read as they
    /// were, and nothing else may write them: a writer that is dropped must call this with null first.
    void DeferPose(DeferredPose* writer);

    Transform* Parent() const { return parent; }
    Transform& Root();
    /// Null makes it a root of its scene. Throws when the new parent is the transform itself or lies below it.
    void SetParent(Transform* newParent, KeepPose keep = KeepPose::World);
    /// Whether the last change of parent kept the world pose.
    bool KeptWorldPose() const { return keptWorldPose; }
    /// True for the transform itself too.
    bool IsUnder(const Transform& ancestor) const;
    /// Changes whenever a component or an object comes or goes at or below it, a child moves among its siblings, or
    /// it moves under another parent, so that what was found by walking down from it may be kept until then.
    /// Switching things on and off changes nothing.
    std::uint64_t ShapeRevision() const { return shapeRevision; }

    /// Copy the span before a loop whose body may change the hierarchy.
    std::span<Transform* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform& Child(int index) const { return *children.at(index); }
    /// The descendant at a path of names such as "Body/Lid", or null.
    Transform* FindChild(std::string_view path) const;
    /// The first descendant of that name, depth first, or null.
    Transform* FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    /// The index is held to the range of the siblings.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class Object;
    friend class World;

    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    const Pose& WorldPose() const {
        if (stale) RefreshWorldPose();
        return world;
    }
    void RefreshWorldPose() const;
    void WriteDeferredPose() const;
    void MarkStale();
    std::vector<Transform*>& Siblings() const;
    /// Changes the shape of this and of everything above it.
    void NoteReshaped();

    // What a search and a marking read come first, beside the handle, and the world pose just after its flag: a walk
    // of the hierarchy passes most transforms by and should cost it as few lines of memory as it can.
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    mutable bool stale = true;
    /// Everything below is stale, so that marking this stale again need not visit it. A child that works out its
    /// world pose clears it on its parent, which must have worked out its own first.
    bool staleBelow = false;
    bool keptWorldPose = false;
    /// A writer waits to pose this and what is below it (`DeferPose`), looked up only then.
    mutable bool poseDeferred = false;
    mutable std::uint32_t revision = 0;
    mutable Pose world;
    Pose local;
    std::uint64_t shapeRevision = 0;
};

}  // namespace zarv
