#pragma once

#include <deque>
#include <utility>

#include "engine/injection/container.h"
#include "engine/injection/message_broker.h"
#include "engine/scene/object.h"

namespace zarv {

namespace detail {

inline constexpr std::size_t kMaxConstructorDependencies = 12;

/// Stands in for one constructor parameter of `Dependent`, and resolves whatever that parameter refers to.
template <class Dependent, std::size_t>
struct AnyDependency {
    Resolver& resolver;

    template <class T>
        requires(!std::is_same_v<std::remove_const_t<T>, Dependent>)
    operator T&() const {
        return resolver.Resolve<std::remove_const_t<T>>();
    }
};

/// Calls the constructor with the fewest parameters. Braces resolve them left to right.
template <class T, std::size_t... Parameter>
std::shared_ptr<T> CreateWithDependencies(Resolver& resolver, std::index_sequence<Parameter...> = {}) {
    constexpr std::size_t kCount = sizeof...(Parameter);
    if constexpr (std::is_constructible_v<T, AnyDependency<T, Parameter>...>) {
        std::shared_ptr<T> instance(new T{AnyDependency<T, Parameter>{resolver}...});
        if constexpr (requires { &T::Construct; }) CallConstruct(*instance, &T::Construct, resolver);
        return instance;
    } else if constexpr (kCount < kMaxConstructorDependencies) {
        return CreateWithDependencies<T>(resolver, std::make_index_sequence<kCount + 1>());
    } else {
        static_assert(sizeof(T) == 0, "A service needs a public constructor that takes only references");
    }
}

}  // namespace detail

/// Chooses the types under which a service is offered. Without a choice that is its own type.
template <class T>
class Registration {
public:
    explicit Registration(detail::ServiceRecipe& recipe) : recipe(recipe) {}

    template <class... Interfaces>
    Registration As() const {
        if (!std::exchange(recipe.exposuresChosen, true)) recipe.exposures.clear();
        (recipe.exposures.push_back({typeid(Interfaces), &Convert<Interfaces>}), ...);
        return *this;
    }
    Registration AsSelf() const { return As<T>(); }

private:
    template <class Interface>
    static void* Convert(void* instance) {
        return static_cast<Interface*>(static_cast<T*>(instance));
    }

    detail::ServiceRecipe& recipe;
};

/// Collects what a container will offer. Of two registrations under one type, the later holds.
class ContainerBuilder {
public:
    /// A plain class, whose constructor (or `Construct`) takes its dependencies by reference.
    template <class T>
    Registration<T> Register(Lifetime lifetime) {
        return Add<T>(lifetime, [](Resolver& resolver) { return detail::CreateWithDependencies<T>(resolver); });
    }

    template <class T>
    Registration<T> RegisterInstance(std::shared_ptr<T> instance) {
        if (!instance) throw ArgumentNullError("no instance of " + TypeName<T>() + " to register");
        return Add<T>(Lifetime::Singleton, [instance](Resolver&) { return instance; });
    }

    /// The one component of that type in the loaded scenes, active or not, which must outlive its users. The build
    /// finds and injects it, in the order of registration unless something needs it sooner.
    template <class T>
    Registration<T> RegisterComponent() {
        const Registration<T> registration = Add<T>(Lifetime::Singleton, [](Resolver&) {
            T* component = FindInScenes<T>(Search::IncludeInactive);
            if (!component) throw InvalidOperationError("the scene has no " + TypeName<T>());
            return std::shared_ptr<T>(std::shared_ptr<T>(), component);
        });
        recipes.back().asComponent = [](void* instance) -> Component& { return *static_cast<T*>(instance); };
        steps.push_back({.service = recipes.size() - 1});
        return registration;
    }

    /// A singleton that the build constructs; its `Start` runs before the first update.
    template <class T>
    Registration<T> RegisterEntryPoint() {
        const Registration<T> registration = Register<T>(Lifetime::Singleton);
        recipes.back().start = [](void* instance) { static_cast<T*>(instance)->Start(); };
        steps.push_back({.service = recipes.size() - 1});
        return registration;
    }

    /// Offers one broker as `Publisher<Message>`, `Subscriber<Message>` and `MessageBroker<Message>`.
    template <class Message>
    void RegisterMessageBroker() {
        using Broker = MessageBroker<Message>;
        Register<Broker>(Lifetime::Singleton).template As<Broker, Publisher<Message>, Subscriber<Message>>();
    }

    void RegisterBuildCallback(std::function<void(Resolver&)> callback) { steps.push_back({std::move(callback)}); }

private:
    friend class Container;

    /// Runs the callback or, without one, resolves the service.
    struct BuildStep {
        std::function<void(Resolver&)> callback;
        std::size_t service = 0;
    };

    template <class T>
    Registration<T> Add(Lifetime lifetime, std::function<std::shared_ptr<void>(Resolver&)> create) {
        detail::ServiceRecipe& recipe = recipes.emplace_back(&typeid(T), lifetime, std::move(create));
        recipe.exposures.push_back({typeid(T), [](void* instance) { return instance; }});
        return Registration<T>(recipe);
    }

    std::deque<detail::ServiceRecipe> recipes;
    std::vector<BuildStep> steps;
};

}  // namespace zarv
