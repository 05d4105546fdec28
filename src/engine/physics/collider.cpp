/*
 * Turns a collider's fields and transform into a world-space shape, and tells the collision world
 * when they may have changed. Setters store the value, flag a change of extent and ask for a
 * recheck. Shape caches nothing: it fills in centre and rotation, then leaves the extent to the
 * subclass's Measure. Enabling and disabling add the collider to the world and take it out.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision_world.h"

namespace zarv {

void Collider::Describe(Fields& fields) {
    // The fields may be set through this, so the world looks at the collider again.
    remeasure = true;
    AskForRecheck();
    fields("center", center)("isTrigger", isTrigger);
}

void Collider::OnEnable() {
    CollisionWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    CollisionWorld::Current().Remove(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    // Leaves the extent as it was, so resized is not set.
    isTrigger = trigger;
    AskForRecheck();
}

void Collider::MarkResized() {
    resized = true;
    AskForRecheck();
}

void Collider::AskForRecheck() const {
    // Only an enabled collider is in the world.
    if (placeInWorld >= 0) CollisionWorld::Current().Recheck(*this);
}

void Collider::SetCenter(Vec3 newCenter) {
    center = newCenter;
    MarkResized();
}

Vec3 Collider::WorldCenterOf(const Transform& transform, Vec3 center) {
    // A zero centre maps to the object's position, which spares the full transform.
    return center == Vec3(0) ? transform.Position() : transform.TransformPoint(center);
}

CollisionShape Collider::Shape() const {
    const Transform& transform = GetTransform();
    CollisionShape shape{WorldCenter(), transform.Rotation()};
    // Mirrored objects have negative scales, but an extent must not be negative.
    Measure(shape, glm::abs(transform.WorldScale()));
    return shape;
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

void SphereCollider::SetRadius(float newRadius) {
    radius = newRadius;
    MarkResized();
}

void SphereCollider::Measure(CollisionShape& shape, Vec3 scale) const {
    // A sphere cannot stretch, so the largest scale wins: a radius of 0.5 at scale (1, 2, 3)
    // becomes 1.5.
    shape.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

void BoxCollider::SetSize(Vec3 newSize) {
    size = newSize;
    MarkResized();
}

void BoxCollider::Measure(CollisionShape& shape, Vec3 scale) const {
    shape.halfExtents = glm::abs(size) * scale / 2.f;
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius)("height", height)("axis", axis);
}

void CapsuleCollider::SetRadius(float newRadius) {
    radius = newRadius;
    MarkResized();
}

void CapsuleCollider::SetHeight(float newHeight) {
    height = newHeight;
    MarkResized();
}

void CapsuleCollider::Measure(CollisionShape& shape, Vec3 scale) const {
    const int along = static_cast<int>(axis);
    // The remainder picks the two axes across the capsule: for Z, which is 2, they are 0 and 1.
    shape.radius = std::abs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // Half the length of the core without its caps: a height of 2 and a radius of 0.5 leave 0.5. A
    // height below twice the radius leaves 0, hence a sphere.
    shape.halfExtents.y = std::max(0.f, height * scale[along] / 2 - shape.radius);
    // The core lies along the shape's own y axis, so the other two choices turn the shape by 90
    // degrees.
    if (axis != Axis::Y) shape.rotation *= AngleAxis(90, axis == Axis::X ? kForward : kRight);
}

}  // namespace zarv
