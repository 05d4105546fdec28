#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/bound_call.h"
#include "game/composite/scene/composite_object.h"

// The leaves that switch, place and destroy things, all at once.
namespace zarv::inline Kesra::inline Engine::inline Composite::Actions {

/// An action on one thing, which content gives as "target".
template <class Target>
class TargetAction : public InstantAction {
public:
    void Describe(Fields& fields) override {
        InstantAction::Describe(fields);
        fields("target", target);
    }

    std::string GetCompositeName() const override {
        const std::string name = InstantAction::GetCompositeName();
        return target ? fmt::format("{} {}", name, target->GetObject().Name()) : name;
    }

protected:
    Ref<Target> target;
};

class ActivateObject : public TargetAction<Object> {
    void Perform() override { target->SetActive(true); }
};

class DeactivateObject : public TargetAction<Object> {
    void Perform() override { target->SetActive(false); }
};

class DestroyObject : public TargetAction<Object> {
    void Perform() override { Destroy(*target); }
};

class ActivateCollider : public TargetAction<Collider> {
    void Perform() override { target->SetEnabled(true); }
};

class DeactivateCollider : public TargetAction<Collider> {
    void Perform() override { target->SetEnabled(false); }
};

class DeactivateObjectsMesh : public TargetAction<MeshRenderer> {
    void Perform() override { target->SetEnabled(false); }
};

class SelectedObjectsAction : public InstantAction {
public:
    void Describe(Fields& fields) override;

protected:
    void SetAllActive(bool active) const;

private:
    std::vector<Ref<Object>> targets;
};

class ActivateSelectedObjects : public SelectedObjectsAction {
    void Perform() override { SetAllActive(true); }
};

class DeactivateSelectedObjects : public SelectedObjectsAction {
    void Perform() override { SetAllActive(false); }
};

/// Keeps the target's place in the world.
class ChangeObjectsParent : public TargetAction<Transform> {
public:
    void Describe(Fields& fields) override;

private:
    void Perform() override { target->SetParent(newParent.Get()); }

    Ref<Transform> newParent;
};

class ChangePosition : public TargetAction<Transform> {
public:
    ZARV_NESTED_ENUM(PositionTypes, Vector, Transform);

    void Describe(Fields& fields) override;

private:
    void Perform() override;

    bool localPosition = false;
    bool relative = false;
    PositionTypes positionType = PositionTypes::Vector;
    Ref<Transform> positionTransform;
    Vec3 position{0};
};

class ChangeRotation : public TargetAction<Transform> {
public:
    void Describe(Fields& fields) override;

private:
    void Perform() override;

    bool localRotation = false;
    Vec3 rotation{0};
};

class ExecuteSceneEvent : public InstantAction {
public:
    void Describe(Fields& fields) override;

private:
    void Perform() override { calls.Invoke(); }

    BoundCalls calls;
};

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions
