#include "engine/physics/dynamics_world.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/static.h"
#include "engine/physics/bullet_bridge.h"
#include "engine/physics/physics.h"

namespace zarv {
namespace {

constexpr float kShapelessRadius = 0.5f;
constexpr float kSurroundingsMargin = 0.25f;
constexpr float kFastestSpin = 7;
constexpr int kContactPoolSize = 64;
/// How much wider than a body's reach the search that it keeps is: bodies drift a little way in a step.
constexpr float kKeptSlack = 1;

/// A Bullet body that is in the world for as long as it exists. Mass 0 makes it immovable.
class BulletBody {
public:
    BulletBody(btDynamicsWorld& world, const CollisionShape& from, float mass)
        : world(world), size(from.halfExtents, from.radius), shape(from), body(mass, nullptr, shape.Get()) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.Get()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.setCenterOfMassTransform(ToBullet(from.center, from.rotation));
        if (mass > 0) body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);
    }
    ~BulletBody() { world.removeRigidBody(&body); }

    /// Makes `slot` a body of that shape at that place, keeping the old one and its contacts when the size is the same.
    static btRigidBody& Match(std::unique_ptr<BulletBody>& slot, btDynamicsWorld& world, const CollisionShape& shape,
                              float mass) {
        if (slot && slot->Fits(shape)) {
            slot->body.setCenterOfMassTransform(ToBullet(shape.center, shape.rotation));
        } else {
            slot = std::make_unique<BulletBody>(world, shape, mass);
        }
        return slot->body;
    }

    btRigidBody& Get() { return body; }
    /// Whether `Match` would keep this body for that shape.
    bool Fits(const CollisionShape& shape) const { return size == Vec4(shape.halfExtents, shape.radius); }

private:
    btDynamicsWorld& world;
    Vec4 size;
    BulletShape shape;
    btRigidBody body;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
    return pools;
}

using Box = CollisionWorld::Box;

bool Holds(const Box& outer, const Box& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::greaterThanEqual(outer.max, inner.max));
}

Vec3 Slowed(Vec3 speed, float drag, float seconds) {
    return speed / (1 + drag * seconds);
}

}  // namespace

class DynamicsWorld::Simulation {
public:
    Simulation() { world.setGravity({0, 0, 0}); }

    void Add(RigidBody& body) {
        std::size_t slot = nextSlot;
        if (freeSlots.empty()) {
            ++nextSlot;
        } else {
            slot = freeSlots.back();
            freeSlots.pop_back();
        }
        movers.push_back({&body, slot});
    }
    void Remove(RigidBody& body) {
        std::erase_if(movers, [&](const Mover& mover) {
            if (mover.component != &body) return false;
            freeSlots.push_back(mover.slot);
            idleSlots.push_back(mover.slot);
            return true;
        });
    }

    void Step(CollisionWorld& colliders, float seconds) {
        // A slot that no body holds stops following, so that the world's changes are not told to it.
        for (const std::size_t slot : std::exchange(idleSlots, {})) {
            CollisionWorld::Followed& search = colliders.Follower(slot);
            search.holds = false;
            search.found.clear();
        }
        Surroundings before = std::exchange(surroundings, {});
        if (movers.empty()) return;
        for (Mover& mover : movers) {
            if (Prepare(mover, seconds)) Surround(mover, colliders, before, seconds);
        }
        before.clear();
        world.stepSimulation(seconds, 0);
        for (const Mover& mover : movers) CopyBack(mover);
    }

private:
    struct Mover {
        RigidBody* component;
        /// The collision world's slot of the search that the body keeps around it.
        std::size_t slot;
        std::unique_ptr<BulletBody> body;
        /// Where the step began.
        CollisionShape shape;
    };
    using Surroundings = std::map<std::uint64_t, std::unique_ptr<BulletBody>>;

    /// Returns whether the body is solid.
    bool Prepare(Mover& mover, float seconds) {
        RigidBody& component = *mover.component;
        const Transform& transform = component.GetTransform();
        const Collider* collider = component.FindInChildren<Collider>();
        mover.shape = collider ? collider->Shape() : CollisionShape{transform.Position(), transform.Rotation()};
        if (mover.shape.IsSphere() && mover.shape.radius == 0) mover.shape.radius = kShapelessRadius;
        btRigidBody& body = BulletBody::Match(mover.body, world, mover.shape, component.mass);

        const bool solid = collider && collider->IsActiveAndEnabled() && !collider->IsTrigger();
        body.setCollisionFlags(solid ? 0 : btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (component.useGravity) component.velocity += Physics::kGravity * seconds;
        body.setLinearVelocity(ToBullet(Slowed(component.velocity, component.drag, seconds)));
        body.setAngularVelocity(ToBullet(Slowed(component.angularVelocity, component.angularDrag, seconds)));
        body.applyTorqueImpulse(ToBullet(std::exchange(component.pendingTorqueImpulse, Vec3(0))));
        const btVector3 spin = body.getAngularVelocity();
        if (spin.length() > kFastestSpin) body.setAngularVelocity(spin.normalized() * kFastestSpin);
        return solid;
    }

    void Surround(const Mover& mover, CollisionWorld& colliders, Surroundings& before, float seconds) {
        WorldBounds reach = mover.shape.Bounds();
        reach.extents += glm::abs(mover.component->velocity) * seconds + kSurroundingsMargin;
        // The kept search holds what a search of the tree would find, in another order. The order tells only in
        // which order new bodies join the simulation, which their contacts follow; bodies that are kept from the last
        // step and only put in place again may be taken in any order.
        const btDbvtVolume search = btDbvtVolume::FromCE(ToBullet(reach.center), ToBullet(reach.extents));
        const Box wanted{FromBullet(search.Mins()), FromBullet(search.Maxs())};
        CollisionWorld::Followed& kept = colliders.Follower(mover.slot);
        if (!kept.holds || !Holds(kept.reach, wanted)) {
            colliders.Follow(kept, {wanted.min - kKeptSlack, wanted.max + kKeptSlack});
        }
        found.clear();
        const std::vector<CollisionWorld::Entry>& entries = colliders.Entries();
        for (const std::uint32_t place : kept.found) {
            const CollisionWorld::Entry& entry = entries[place];
            if (!Intersect(btDbvtVolume::FromMM(ToBullet(entry.leafMin), ToBullet(entry.leafMax)), search)) continue;
            if (!Surrounds(entry)) continue;
            const auto last = before.find(entry.serial);
            if (last == before.end() || !last->second || !last->second->Fits(entry.shape)) {
                SurroundInTreeOrder(colliders, reach, before);
                return;
            }
            found.push_back(&entry);
        }
        for (const CollisionWorld::Entry* entry : found) {
            std::unique_ptr<BulletBody>& body = surroundings[entry->serial] = std::move(before[entry->serial]);
            BulletBody::Match(body, world, entry->shape, 0);
        }
    }

    /// As a search of the tree finds them, which is the order in which new bodies join.
    void SurroundInTreeOrder(CollisionWorld& colliders, WorldBounds reach, Surroundings& before) {
        for (const CollisionWorld::Entry* entry : colliders.Near(reach)) {
            if (!Surrounds(*entry)) continue;
            std::unique_ptr<BulletBody>& body = surroundings[entry->serial] = std::move(before[entry->serial]);
            BulletBody::Match(body, world, entry->shape, 0);
        }
    }

    /// Whether the entry is a solid collider that forces do not move, and not yet among this step's surroundings.
    bool Surrounds(const CollisionWorld::Entry& entry) const {
        if (entry.collider->IsTrigger() || surroundings.contains(entry.serial)) return false;
        const RigidBody* owner = entry.collider->FindInParents<RigidBody>();
        return !owner || owner->isKinematic;
    }

    static void CopyBack(const Mover& mover) {
        const btRigidBody& body = mover.body->Get();
        RigidBody& component = *mover.component;
        Transform& transform = component.GetTransform();
        const Quat turn = FromBullet(body.getOrientation()) * glm::conjugate(mover.shape.rotation);
        transform.SetPose(
            FromBullet(body.getCenterOfMassPosition()) + turn * (transform.Position() - mover.shape.center),
            glm::normalize(turn * transform.Rotation()));
        component.velocity = FromBullet(body.getLinearVelocity());
        component.angularVelocity = FromBullet(body.getAngularVelocity());
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<Mover> movers;
    Surroundings surroundings;
    /// The slots of bodies that have left, to be given to those that come.
    std::vector<std::size_t> freeSlots;
    std::size_t nextSlot = CollisionWorld::kFirstBodyFollower;
    /// The slots that have been left since the last step.
    std::vector<std::size_t> idleSlots;
    /// Kept between steps, so that finding a body's surroundings allocates nothing.
    std::vector<const CollisionWorld::Entry*> found;
};

DynamicsWorld::Simulation& DynamicsWorld::Current() {
    static Static<Simulation> simulation;
    return *simulation;
}

void DynamicsWorld::Add(RigidBody& body) {
    Current().Add(body);
}

void DynamicsWorld::Remove(RigidBody& body) {
    Current().Remove(body);
}

void DynamicsWorld::Step(CollisionWorld& colliders, float seconds) {
    Current().Step(colliders, seconds);
}

}  // namespace zarv
