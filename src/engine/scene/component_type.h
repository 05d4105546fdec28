#pragma once

#include <memory>
#include <string>

#include "engine/core/type_name.h"
#include "engine/injection/resolver.h"
#include "engine/scene/component.h"

namespace zarv {

/// What the engine knows of a component class, all of it worked out from the class itself.
struct ComponentType {
    std::string name;
    int order;
    /// Whether it overrides the fixed, the plain and the late update; one that does not is never visited.
    std::array<bool, 3> updates;
    /// Runs those updates on a component of exactly this class, by a direct call of its own overrides: the update
    /// lists keep it with each member, so that a frame need not read each component's table of virtual functions.
    std::array<void (*)(Component&), 3> run;
    /// Whether it overrides any of the trigger callbacks.
    bool hearsTriggers;
    std::unique_ptr<Component> (*create)();
    /// Null without a `Construct`.
    void (*inject)(Component&, Resolver&);
    int index = NextIndex();
    /// Instances made in scenes since the process started.
    mutable int created = 0;

    static int NextIndex();
};

namespace detail {

template <class Result, class Class, class... Dependencies>
void CallConstruct(std::type_identity_t<Class>& target, Result (Class::*construct)(Dependencies&...),
                   Resolver& resolver) {
    // Braces resolve the dependencies left to right.
    std::tuple<Dependencies&...> dependencies{resolver.Resolve<std::remove_const_t<Dependencies>>()...};
    std::apply([&](Dependencies&... each) { (void)(target.*construct)(each...); }, dependencies);
}

/// Accepts only the empty callbacks of `Component` itself, and no override of one.
template <class... Args>
void IsInherited(void (Component::*)(Args...));

template <class T>
ComponentType Inspect() {
    constexpr bool inheritsFixedUpdate = requires { IsInherited(&T::OnFixedUpdate); };
    constexpr bool inheritsUpdate = requires { IsInherited(&T::OnUpdate); };
    constexpr bool inheritsLateUpdate = requires { IsInherited(&T::OnLateUpdate); };
    constexpr bool inheritsTriggers = requires {
        IsInherited(&T::OnTriggerEnter);
        IsInherited(&T::OnTriggerStay);
        IsInherited(&T::OnTriggerExit);
    };
    ComponentType type{
        .name = TypeName<T>(),
        .order = T::kOrder,
        .updates = {!inheritsFixedUpdate, !inheritsUpdate, !inheritsLateUpdate},
        // A direct call of the class's own override; none for an update that is never called.
        .run = {
            inheritsFixedUpdate ? nullptr
                                : +[](Component& component) { static_cast<T&>(component).T::OnFixedUpdate(); },
            inheritsUpdate ? nullptr : +[](Component& component) { static_cast<T&>(component).T::OnUpdate(); },
            inheritsLateUpdate ? nullptr : +[](Component& component) { static_cast<T&>(component).T::OnLateUpdate(); }},
        .hearsTriggers = !inheritsTriggers,
        .create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        .inject = nullptr};
    if constexpr (requires { &T::Construct; }) {
        type.inject = [](Component& component, Resolver& resolver) {
            CallConstruct(static_cast<T&>(component), &T::Construct, resolver);
        };
    }
    return type;
}

}  // namespace detail

template <std::derived_from<Component> T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type = detail::Inspect<T>();
    return type;
}

}  // namespace zarv
