#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "game/app/services/geometry_records.h"
#include "game/enemies/spawning/spawner_types.h"
#include "game/vocabulary/enemy_type.h"
#include "game/vocabulary/shared_list.h"

namespace zarv {

ZARV_ENUM(ColliderType, Sphere, Box);

/// The shape of an area, and every pose that it gives to a member. A member's *number* counts from 1 in the order of
/// placing; one beyond the fixed poses goes to a random point.
class SpawnerOtherContainer {
public:
    void Describe(Fields& fields);

    /// At the height of the volume's centre. A box ignores rotation and scale.
    Vec3 GetRandomPosition() const;
    /// How far from the area a member counts as outside: a sphere's radius, or a box's whole diagonal.
    float GetRadius() const;
    /// Leaves only the collider of `colliderType` enabled.
    void CopySpawnerColliderSettings() const;

    /// Keeps the caller's own list.
    void SetSpawnPositions(SharedList<PosRot> positions) { spawnPositions = std::move(positions); }
    PosRot GetPositionAndRotation(int memberNumber) const;
    /// Puts anchors and spin wheels at their fixed poses, and leaves any other kind where it is.
    void SetSpecialEnemyPosition(Object& member, EnemyType enemyType, int memberNumber) const;

    /// Lays out the ring on which a unit area's members appear, once.
    void CreateRandomPoints(int maxCount);
    void SetUnitEnemyPosition(Object& member, UnitSpawnType unitSpawnType, int memberNumber) const;
    Vec3 GetCircularPosition(int index, int total, float radius) const;
    /// Roughly toward the camera.
    static Quat GetRandomRotation();

    ColliderType colliderType = ColliderType::Sphere;
    /// Needed by a box area too: without it every random point is the world's origin.
    Ref<SphereCollider> sphereCollider;
    Ref<BoxCollider> boxCollider;
    Ref<Transform> transform;

private:
    SharedList<PosRot> spawnPositions;
    std::vector<Vec3> spawnPoints;
};

}  // namespace zarv
