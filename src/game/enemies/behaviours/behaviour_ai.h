#pragma once

#include "game/composite/code/co_tasks.h"
#include "game/enemies/core/enemy_agent.h"

namespace zarv {

/// One thing that an enemy can do, as a tree that succeeds in the frames in which it acts.
class BehaviourAI : public Component {
public:
    /// Called once; the tree serves every life of a pooled enemy.
    virtual CONode GetComposite() = 0;
    /// The enemy has been switched off, whatever the tree was doing.
    void Terminate() { OnTerminate(); }

protected:
    /// The part itself while it is held on this behaviour's own object or above it, among the enemy's parts: it then
    /// goes only with the whole enemy, and so with the tree, which a leaf may hold it for instead of a checked
    /// reference. Null for none, and for a part held elsewhere, which may go first.
    template <class T>
    T* HeldByTheEnemy(const Ref<T>& part) const {
        T* const target = part.Get();
        if (!target) return nullptr;
        for (const Transform* above = &GetTransform(); above; above = above->Parent()) {
            if (above == &target->GetTransform()) return target;
        }
        return nullptr;
    }

private:
    virtual void OnTerminate() {}
};

/// A behaviour that steers the enemy, and measures the player along the ground.
class AgentBehaviourAI : public BehaviourAI {
public:
    void Describe(Fields& fields) override { fields("agent", agent); }

protected:
    /// From the enemy to the player.
    Vec3 GetPlayerDirection() const;
    float GetPlayerDistance() const { return glm::length(GetPlayerDirection()); }

    Ref<EnemyAgent> agent;
};

}  // namespace zarv
