/*
 * Turns the area's collider into random points, and combines them with two sets of prepared
 * places: the fixed poses handed in by the caller, and a ring of points laid out by
 * `CreateRandomPoints`. Both sets are looked up by member number, and a number past their end
 * falls back to a random point.
 */
#include "game/enemies/spawning/containers/spawner_other_container.h"

#include <numbers>

#include "engine/core/random.h"

namespace zarv {

namespace {

constexpr float kUnitRingRadius = 5;
constexpr float kUnitRingJitter = 1;
constexpr float kUnitRingDepth = 0.75f;

constexpr float kPosedPitch = 15;
constexpr float kLeastPosedYaw = 120;
constexpr float kMostPosedYaw = 250;

}  // namespace

void SpawnerOtherContainer::Describe(Fields& fields) {
    fields("colliderType", colliderType)("sphereCollider", sphereCollider)("boxCollider", boxCollider);
    fields("transform", transform);
}

Vec3 SpawnerOtherContainer::GetRandomPosition() const {
    if (!sphereCollider) return Vec3(0);
    if (colliderType == ColliderType::Box) {
        // A box of size (10, 4, 6) gives offsets from -5 to 5 on x and from -3 to 3 on z, and none
        // on y.
        const Vec3 half = boxCollider->Size() / 2.f;
        const Vec3 offset{Random::Range(-half.x, half.x), 0, Random::Range(-half.z, half.z)};
        return transform->Position() + boxCollider->Center() + offset;
    }
    const float radius = sphereCollider->Radius() * transform->WorldScale().x;
    return transform->Position() + sphereCollider->Center() + Flat(Random::InsideUnitSphere()) * radius;
}

float SpawnerOtherContainer::GetRadius() const {
    // A box of 3 by 4 by 12 gives 13.
    return colliderType == ColliderType::Box ? glm::length(boxCollider->Size()) : sphereCollider->Radius();
}

void SpawnerOtherContainer::CopySpawnerColliderSettings() const {
    if (sphereCollider) sphereCollider->SetEnabled(colliderType == ColliderType::Sphere);
    if (boxCollider) boxCollider->SetEnabled(colliderType == ColliderType::Box);
}

PosRot SpawnerOtherContainer::GetPositionAndRotation(int memberNumber) const {
    // Numbers start at 1, so 0 would make `at` throw. With three poses, number 3 takes the last
    // and number 4 a random point.
    if (!spawnPositions || memberNumber > std::ssize(*spawnPositions)) return {GetRandomPosition()};
    return spawnPositions->at(memberNumber - 1);
}

void SpawnerOtherContainer::SetSpecialEnemyPosition(Object& member, EnemyType enemyType, int memberNumber) const {
    if (enemyType != EnemyType::Anchor && enemyType != EnemyType::SpinWheel) return;
    const PosRot pose = GetPositionAndRotation(memberNumber);
    member.GetTransform().SetPose(pose.position, pose.rotation);
}

void SpawnerOtherContainer::CreateRandomPoints(int maxCount) {
    // Later calls keep the first ring, even if `maxCount` or the area's position has changed
    // since.
    if (!spawnPoints.empty()) return;
    for (int index = 0; index < maxCount; ++index)
        spawnPoints.push_back(GetCircularPosition(index, maxCount, kUnitRingRadius));
}

void SpawnerOtherContainer::SetUnitEnemyPosition(Object& member, UnitSpawnType unitSpawnType, int memberNumber) const {
    const bool hasPoint = memberNumber <= std::ssize(spawnPoints);
    const Vec3 position = hasPoint ? spawnPoints.at(memberNumber - 1) : GetRandomPosition();
    // Only units that stay are posed; the others start without rotation.
    member.GetTransform().SetPose(position, unitSpawnType == UnitSpawnType::Stay ? GetRandomRotation() : kNoRotation);
}

Vec3 SpawnerOtherContainer::GetCircularPosition(int index, int total, float radius) const {
    const Vec3 jitter{Random::Range(-kUnitRingJitter, kUnitRingJitter), 0,
                      Random::Range(-kUnitRingJitter, kUnitRingJitter)};
    // The members share the full circle evenly: with a total of 4 and a radius of 5, index 1 lies
    // at a quarter turn, 5 along z and 0.75 below the area, before up to 1 of jitter on x and z.
    // The total must not be 0.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(total);
    return transform->Position() + Vec3{std::cos(angle) * radius, -kUnitRingDepth, std::sin(angle) * radius} + jitter;
}

Quat SpawnerOtherContainer::GetRandomRotation() {
    return FromEuler({kPosedPitch, Random::Range(kLeastPosedYaw, kMostPosedYaw), 0});
}

}  // namespace zarv
