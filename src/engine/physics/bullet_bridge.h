#pragma once

#include <btBulletCollisionCommon.h>

#include <variant>

#include "engine/physics/collision_shape.h"

// Private to the physics folder: nothing outside it sees Bullet.

namespace zarv {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// The Bullet shape of the same size as one of ours, centred on the origin.
class BulletShape {
public:
    explicit BulletShape(const CollisionShape& from) : shape(std::in_place_type<btSphereShape>, from.radius) {
        if (from.radius == 0) {
            shape.emplace<btBoxShape>(ToBullet(from.halfExtents));
        } else if (!from.IsSphere()) {
            shape.emplace<btCapsuleShape>(from.radius, 2 * from.halfExtents.y);
        }
    }

    btConvexShape* Get() {
        return std::visit([](btConvexShape& convex) { return &convex; }, shape);
    }

private:
    std::variant<btSphereShape, btBoxShape, btCapsuleShape> shape;
};

}  // namespace zarv
