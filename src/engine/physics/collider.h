#pragma once

#include "engine/core/enum.h"
#include "engine/physics/collision_shape.h"
#include "engine/scene/object.h"

namespace zarv {

/// A volume that queries find and that triggers notice. Two colliders of which at least one is a trigger send
/// `OnTriggerEnter`, `Stay` and `Exit` to the components of both objects; neither needs a rigid body. Disabling or
/// destroying a collider ends its contacts without an exit.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool trigger);
    /// In the object's space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 newCenter);

    /// The volume in world space, as it is right now.
    CollisionShape Shape() const;
    WorldBounds Bounds() const { return Shape().Bounds(); }

protected:
    void MarkResized();

private:
    friend class CollisionWorld;

    /// Gives the shape its extent at that (positive) scale of the object.
    virtual void Measure(CollisionShape& shape, Vec3 scale) const = 0;
    void AskForRecheck() const;
    /// The shape's centre in world space, as `Shape` works it out.
    Vec3 WorldCenter() const { return WorldCenterOf(GetTransform(), center); }
    /// The same for a collider with that centre on that transform.
    static Vec3 WorldCenterOf(const Transform& transform, Vec3 center);

    Vec3 center{0};
    bool isTrigger = false;
    bool resized = false;
    /// Its fields may have been set without a setter, so the next catching up measures it whole.
    bool remeasure = false;
    int placeInWorld = -1;
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    void Measure(CollisionShape& shape, Vec3 scale) const override;

    float radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize);

private:
    void Measure(CollisionShape& shape, Vec3 scale) const override;

    Vec3 size{1};
};

class CapsuleCollider : public Collider {
public:
    ZARV_NESTED_ENUM(Axis, X, Y, Z);

    void Describe(Fields& fields) override;

    float Radius() const { return radius; }
    void SetRadius(float newRadius);
    /// From end to end, the caps included.
    float Height() const { return height; }
    void SetHeight(float newHeight);

private:
    void Measure(CollisionShape& shape, Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;
    Axis axis = Axis::Y;
};

}  // namespace zarv
