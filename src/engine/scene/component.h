#pragma once

#include <array>

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/scene/scene_entity.h"

namespace zarv {

class Collider;
class Operations;
class Resolver;
struct ComponentType;

/// A behaviour on a scene object. An exception ends the one callback in which it arose and is logged.
/// A component has no constructor arguments, and cannot reach its object until it is assembled or created.
class Component : public SceneEntity {
public:
    /// Redeclare it to come earlier (negative) or later than others: in an activation, in each kind of update, and on
    /// pause, focus and quit.
    static constexpr int kOrder = 0;

    /// Lists the members that content sets and that a copy takes over.
    virtual void Describe(Fields&) {}
    /// Lists the operations that content may bind to buttons and scripted nodes; see bound_call.h.
    virtual void DescribeOperations(Operations&) {}
    /// Runs once when content is loaded, after the fields are read and before references are resolved. It may add
    /// children and components, which copies then inherit; it does not run for a copy.
    virtual void OnAssemble() {}
    /// Runs once when content is loaded, last of all. Throw to refuse the content.
    virtual void Validate() {}

    /// The first time the object is active, even when the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed, reordered or switched on or off.
    virtual void OnChildrenChanged() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    bool Enabled() const { return enabledSelf; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return receivingCallbacks; }
    bool WasCreated() const { return createWasCalled; }

    const ComponentType& Type() const { return *componentType; }
    /// Calls the component's `Construct`, if it has one, with dependencies from the resolver.
    void InjectFrom(Resolver& resolver);
    std::string DebugName() const override;

    /// Runs a callback of this component under the engine's rule: an error is logged and goes no further.
    template <class Callback>
    void Guard(Callback&& callback) noexcept {
        try {
            callback();
        } catch (...) {
            LogCurrentException();
        }
    }

private:
    friend class Object;
    friend class Callbacks;
    friend class World;

    /// Runs whichever of create, enable and disable the component's state now calls for.
    void Reconcile();
    void LogCurrentException() const;

    const ComponentType* componentType = nullptr;
    /// Its place in the fixed, plain and late update lists.
    std::array<std::uint32_t, 3> updatePlaces{};
    // Bits, so that the common part of every component fits one line of memory.
    bool enabledSelf : 1 = true;
    bool receivingCallbacks : 1 = false;
    bool createWasCalled : 1 = false;
    bool startWasCalled : 1 = false;
    bool beingDestroyed : 1 = false;
};

}  // namespace zarv
