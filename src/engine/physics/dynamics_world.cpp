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
        if (slot && slot->size == Vec4(shape.halfExtents, shape.radius)) {
            slot->body.setCenterOfMassTransform(ToBullet(shape.center, shape.rotation));
        } else {
            slot = std::make_unique<BulletBody>(world, shape, mass);
        }
        return slot->body;
    }

    btRigidBody& Get() { return body; }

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

Vec3 Slowed(Vec3 speed, float drag, float seconds) {
    return speed / (1 + drag * seconds);
}

}  // namespace

class DynamicsWorld::Simulation {
public:
    Simulation() { world.setGravity({0, 0, 0}); }

    void Add(RigidBody& body) { movers.push_back({&body}); }
    void Remove(RigidBody& body) {
        std::erase_if(movers, [&](const Mover& mover) { return mover.component == &body; });
    }

    void Step(CollisionWorld& colliders, float seconds) {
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
        for (const CollisionWorld::Entry* entry : colliders.Near(reach)) {
            if (entry->collider->IsTrigger() || surroundings.contains(entry->serial)) continue;
            const RigidBody* owner = entry->collider->FindInParents<RigidBody>();
            if (owner && !owner->isKinematic) continue;
            std::unique_ptr<BulletBody>& body = surroundings[entry->serial] = std::move(before[entry->serial]);
            BulletBody::Match(body, world, entry->shape, 0);
        }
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
