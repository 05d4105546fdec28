#pragma once

#include <functional>
#include <memory>
#include <set>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/enum.h"
#include "engine/injection/resolver.h"

namespace zarv {

class Component;
class ContainerBuilder;

/// `Transient` makes a new instance for every resolution. A container has one scope, so `Scoped` acts as `Singleton`.
ZARV_ENUM(Lifetime, Transient, Singleton, Scoped);

namespace detail {

/// How a container comes by one service, and the types under which it offers it.
struct ServiceRecipe {
    struct Exposure {
        std::type_index type;
        void* (*convert)(void* instance);
    };

    const std::type_info* type;
    Lifetime lifetime;
    std::function<std::shared_ptr<void>(Resolver&)> create;
    /// Set for a scene component, which is found rather than made.
    Component& (*asComponent)(void* instance) = nullptr;
    /// Set for an entry point.
    void (*start)(void* instance) = nullptr;
    std::vector<Exposure> exposures;
    bool exposuresChosen = false;
};

}  // namespace detail

/// Makes services on first use and owns them all, transient ones too, until it is destroyed; they then go newest
/// first. Plain classes may not depend on each other in a circle; scene components may.
class Container final : public Resolver {
public:
    Container() = default;
    Container(const Container&) = delete;
    ~Container() override;

    /// Takes the registrations and runs the build steps in their order. A step that fails is logged, and the rest run.
    void Build(ContainerBuilder builder);
    void StartEntryPoints();

    /// No component is injected twice. One that cannot be satisfied is logged, and the rest are served.
    void Inject(Object& root) override;

private:
    struct Service {
        detail::ServiceRecipe recipe;
        void* instance = nullptr;
        bool underConstruction = false;
    };

    struct Offer {
        std::size_t service;
        void* (*convert)(void* instance);
    };

    void* ResolveType(const std::type_info& type) override;
    void* InstanceOf(Service& service);
    void InjectOnce(Component& component);

    std::vector<Service> services;
    std::unordered_map<std::type_index, Offer> offers;
    std::vector<std::shared_ptr<void>> instances;
    std::set<Handle> injected;
    std::size_t injectedAfterSweep = 0;
};

}  // namespace zarv
