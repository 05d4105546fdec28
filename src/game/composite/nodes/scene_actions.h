/*
 * Lets a scripted sequence change the scene through small leaves that differ mainly in the
 * target's type and in what is done to it. `TargetAction` holds the target and takes care of its
 * content key and display name; a derived class fills in `NameFor` and `Perform`, and `TargetKey`
 * where the content key differs. Running a leaf leads through `InstantAction` to `Perform`, which
 * uses the target directly, so content must have set it by then. Naming can happen earlier and
 * copes with an unset target.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/bound_call.h"
#include "game/composite/scene/composite_object.h"

// The leaves that switch, place and destroy things, all at once.
namespace zarv::inline Kesra::inline Engine::inline Composite::Actions {

/// An action on one thing.
template <class Target>
class TargetAction : public InstantAction {
public:
    void Describe(Fields& fields) override {
        InstantAction::Describe(fields);
        // The key comes from a virtual call, so one body serves the derived classes. Content is
        // tied to these strings: changing what `TargetKey` returns cuts off scenes that use the
        // old key.
        fields(TargetKey(), target);
    }

    std::string GetCompositeName() const override {
        // Without a target there is no name to build on, so the node falls back to its spaced type
        // name.
        return target ? NameFor(target->GetObject().Name()) : InstantAction::GetCompositeName();
    }

protected:
    /// What content calls the thing.
    virtual const char* TargetKey() const { return "target"; }
    // Called only when the target is set, so an override may use the name without a test.
    virtual std::string NameFor(const std::string& targetName) const = 0;

    Ref<Target> target;
};

class ActivateObject : public TargetAction<Object> {
    std::string NameFor(const std::string& name) const override { return "Activate " + name + " Object"; }
    void Perform() override { target->SetActive(true); }
};

// If the object holds a composite node, `FindChildNodes` leaves that node out from now on, until
// the object is switched on again.
class DeactivateObject : public TargetAction<Object> {
    std::string NameFor(const std::string& name) const override { return "Deactivate " + name + " Object"; }
    void Perform() override { target->SetActive(false); }
};

// When the object holds a running node, `CompositeObject::OnDestroy` drops that node's token
// registration, so a later cancel no longer reaches its `OnCompositeTerminated`.
class DestroyObject : public TargetAction<Object> {
    std::string NameFor(const std::string& name) const override { return "Destroy " + name + " Object"; }
    void Perform() override { Destroy(*target); }
};

class ActivateCollider : public TargetAction<Collider> {
    const char* TargetKey() const override { return "coll"; }
    std::string NameFor(const std::string& name) const override { return "Activate " + name + " Collider"; }
    void Perform() override { target->SetEnabled(true); }
};

// Only the collider is switched; the object stays active.
class DeactivateCollider : public TargetAction<Collider> {
    const char* TargetKey() const override { return "coll"; }
    std::string NameFor(const std::string& name) const override { return "Deactivate " + name + " Collider"; }
    void Perform() override { target->SetEnabled(false); }
};

// Only the renderer is switched off, so the object stays active and its other components are not
// touched.
class DeactivateObjectsMesh : public TargetAction<MeshRenderer> {
    const char* TargetKey() const override { return "targetMeshRenderer"; }
    std::string NameFor(const std::string& name) const override { return "Deactivate " + name + " Mesh Renderer"; }
    void Perform() override { target->SetEnabled(false); }
};

class SelectedObjectsAction : public InstantAction {
public:
    void Describe(Fields& fields) override;

protected:
    // Shared by the two leaves below, which differ only in the flag they pass.
    void SetAllActive(bool active) const;

private:
    // An empty list is fine: the node does nothing and succeeds.
    std::vector<Ref<Object>> targets;
};

class ActivateSelectedObjects : public SelectedObjectsAction {
    std::string GetCompositeName() const override { return "Activate Selected Object"; }
    void Perform() override { SetAllActive(true); }
};

class DeactivateSelectedObjects : public SelectedObjectsAction {
    std::string GetCompositeName() const override { return "Deactivate Selected Object"; }
    void Perform() override { SetAllActive(false); }
};

/// Keeps the target's place in the world.
class ChangeObjectsParent : public TargetAction<Transform> {
public:
    void Describe(Fields& fields) override;

private:
    const char* TargetKey() const override { return "targetObject"; }
    std::string NameFor(const std::string& name) const override;
    // An unset parent is passed on as a null pointer.
    void Perform() override { target->SetParent(newParent.Get()); }

    Ref<Transform> newParent;
};

class ChangePosition : public TargetAction<Transform> {
public:
    // Picks which of the two sources below gives the place: `Vector` reads `position`, `Transform`
    // reads `positionTransform`.
    ZARV_NESTED_ENUM(PositionTypes, Vector, Transform);

    void Describe(Fields& fields) override;

private:
    std::string NameFor(const std::string& name) const override { return "Change " + name + " Position"; }
    void Perform() override;

    bool localPosition = false;
    bool relative = false;
    PositionTypes positionType = PositionTypes::Vector;
    // Needed only with `PositionTypes::Transform`.
    Ref<Transform> positionTransform;
    // Ignored with `PositionTypes::Transform`.
    Vec3 position{0};
};

class ChangeRotation : public TargetAction<Transform> {
public:
    void Describe(Fields& fields) override;

private:
    std::string NameFor(const std::string& name) const override { return "Change " + name + " Rotation"; }
    void Perform() override;

    bool localRotation = false;
    Vec3 rotation{0};
};

// Runs calls that content has bound to scene objects, so a sequence can trigger an operation that
// has no leaf of its own.
class ExecuteSceneEvent : public InstantAction {
public:
    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override;
    void Perform() override { calls.Invoke(); }

    BoundCalls calls;
};

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions
