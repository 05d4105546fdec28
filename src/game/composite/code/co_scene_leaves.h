#pragma once

#include "engine/navigation/navigation_agent.h"
#include "engine/scene/object.h"
#include "game/composite/code/co_flow_leaves.h"

// The leaves that switch, place and steer things in the scene. An object that is gone is skipped.
namespace zarv::inline Kesra::inline COComposite {

template <bool active>
class COSwitchObjects : public COInstantLeaf {
public:
    explicit COSwitchObjects(Ref<Object> target) : targets{target} {}
    explicit COSwitchObjects(std::vector<Ref<Object>> targets) : targets(std::move(targets)) {}

private:
    void Perform() override {
        for (const Ref<Object>& target : targets) {
            if (target) target->SetActive(active);
        }
    }

    std::vector<Ref<Object>> targets;
};

using COActivateObject = COSwitchObjects<true>;
using COActivateObjects = COSwitchObjects<true>;
using CODeactivateObject = COSwitchObjects<false>;
using CODeactivateObjects = COSwitchObjects<false>;

class CODestroyObject : public COInstantLeaf {
public:
    explicit CODestroyObject(Ref<Object> target) : target(target) {}

private:
    void Perform() override;

    Ref<Object> target;
};

class COSetPosition : public COInstantLeaf {
public:
    /// A transform stands for its world position at the time of the run.
    using Place = std::variant<Vec3, Ref<Transform>>;

    COSetPosition(Ref<Transform> source, Place target, bool localPosition = false, bool relative = false)
        : source(source), target(target), localPosition(localPosition), relative(relative) {}

private:
    void Perform() override;

    Ref<Transform> source;
    Place target;
    bool localPosition;
    bool relative;
};

class COSetRotation : public COInstantLeaf {
public:
    COSetRotation(Ref<Transform> source, Vec3 targetRotation, bool localRotation = false, bool relative = false)
        : source(source), targetRotation(targetRotation), localRotation(localRotation), relative(relative) {}

private:
    void Perform() override;

    Ref<Transform> source;
    Vec3 targetRotation;
    bool localRotation;
    bool relative;
};

class CONavmeshBase : public COAtOnce {
public:
    explicit CONavmeshBase(Ref<NavigationAgent> agent) : agent(agent) {}

protected:
    bool IsAgentValid() const { return agent && agent->IsActiveAndEnabled() && agent->IsOnMesh(); }
    /// Whether the agent is stopped or has no more than that distance left to go.
    bool HasArrived(float distance) const { return agent && HasArrived(*agent, distance); }
    /// The same for the agent itself, for a leaf that has already looked it up.
    static bool HasArrived(NavigationAgent& agent, float distance) {
        return agent.IsActiveAndEnabled() && agent.IsOnMesh() &&
               (agent.IsStopped() || agent.RemainingDistance() <= distance);
    }

    Ref<NavigationAgent> agent;
};

/// Succeeds when the agent has arrived or is stopped.
class CONavRemainDistanceLessThan : public CONavmeshBase {
public:
    CONavRemainDistanceLessThan(Ref<NavigationAgent> agent, float distance)
        : CONavmeshBase(agent), distance(distance) {}

private:
    COResult RunAtOnce(const CancellationToken&) override {
        return HasArrived(distance) ? COResult::Succeed : COResult::Failed;
    }

    float distance;
};

class COStopNavmesh : public CONavmeshBase {
public:
    using CONavmeshBase::CONavmeshBase;

private:
    COResult RunAtOnce(const CancellationToken& token) override;
};

}  // namespace zarv::inline Kesra::inline COComposite
