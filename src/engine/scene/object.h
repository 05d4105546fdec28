#pragma once

#include <memory>
#include <span>

#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace zarv {

class Scene;

/// A component of an object, with its type's index beside it: a search reads the types off the object's own list and
/// touches only the components that it takes, each of which lies elsewhere in memory.
struct ComponentSlot {
    std::unique_ptr<Component> component;
    int type;
};

/// A named node of a scene: a transform and the components on it. Including this header gives all three.
class Object final : public SceneEntity {
public:
    /// A new, active, empty object: under `parent`, or at the root of the main scene.
    static Object& Create(std::string name, Transform* parent = nullptr);

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    std::string DebugName() const override { return Path(); }

    const std::string& Tag() const { return *tag; }
    void SetTag(std::string_view newTag);
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }
    Scene& GetScene() const { return *scene; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs the create, enable or disable callbacks of the object and its descendants before it returns.
    void SetActive(bool active);

    /// On an active object the new component is created and enabled at once.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(ComponentTypeOf<T>()));
    }
    /// `configure` is given the component before any of its callbacks run.
    template <class T, class Configure>
    T& Add(Configure configure) {
        T& component = static_cast<T&>(Attach(ComponentTypeOf<T>()));
        configure(component);
        static_cast<Component&>(component).Reconcile();
        return component;
    }
    Component& Add(const ComponentType& type);
    /// In the order in which they were added, the transform first. Index it in a loop whose body may add one.
    std::span<const ComponentSlot> Components() const { return components; }

private:
    friend class Transform;
    friend class World;

    Object(std::string name, Scene& scene);

    Component& Attach(const ComponentType& type);
    /// Brings the subtree's inherited flags, and then its components, in line with the parent and the own flag.
    void RefreshActivation();
    void SpreadActivation(bool parentActive, std::vector<Component*>& affected);
    void NotifyChildrenChanged();
    void NotifyParentChanged();
    void MoveToScene(Scene& destination);

    std::string name;
    /// One of the few tags there are, each kept once for the whole run: most objects have none.
    const std::string* tag;
    /// One list for the components and their types, not one of each: an object is 24 bytes smaller, with one block
    /// fewer on the heap.
    std::vector<ComponentSlot> components;
    Scene* scene;
    int layer = 0;
    bool activeSelf = false;
    bool activeInHierarchy = false;
    bool beingDestroyed = false;
};

/// Destroys the object and its descendants at the end of the frame, or of the frame in which the delay of scaled
/// seconds runs out. Until then it is alive as before.
void Destroy(Object& object, float delay = 0);
/// Destroys one component at the end of the frame.
void Destroy(Component& component);
/// Moves the object's root out of its scene, so that it outlives scene changes.
void KeepAcrossScenes(Object& object);

/// The first active object with that name or tag, or null.
Object* FindObjectNamed(std::string_view name);
Object* FindObjectTagged(std::string_view tag);

/// Copies an object with its descendants, components and described fields; references into the original then point
/// into the copy. The copy keeps the original's local pose and active flag.
Object& Instantiate(const Object& original, Transform* parent = nullptr);
/// The same at a world pose, which is in place before any callback runs.
Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Transform* parent = nullptr);
/// A copy that is switched off, so that none of its callbacks has run yet.
Object& InstantiateInactive(const Object& original, Transform* parent = nullptr);

}  // namespace zarv
