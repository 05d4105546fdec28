/*
 * Builds services from recipes and hands them out by type. Build turns the recipes into services
 * and offers, then runs the steps. Each lookup goes through ResolveType to InstanceOf, whose call
 * to the recipe may resolve further services in turn. Components are injected through InjectOnce,
 * whether found under an object or made available as a service.
 */
#include "engine/injection/container.h"

#include "engine/core/log.h"
#include "engine/injection/container_builder.h"

namespace zarv {
namespace {

template <class Step>
void RunLogged(std::string_view where, Step step) {
    try {
        step();
    } catch (...) {
        Log::CurrentException(where);
    }
}

}  // namespace

Container::~Container() {
    // Popping fixes the order, which the vector's own destructor does not promise. A dependency is
    // stored before the service that asked for it, so it outlives that service.
    EndLife();
    while (!instances.empty()) instances.pop_back();
}

void Container::Build(ContainerBuilder builder) {
    for (detail::ServiceRecipe& recipe : builder.recipes) {
        for (const auto& [type, convert] : recipe.exposures)
            offers.insert_or_assign(type, Offer{services.size(), convert});
        services.push_back({std::move(recipe)});
    }
    // All services are in place by now, because InstanceOf holds references into the vector during
    // nested calls and growth would invalidate them.
    for (const ContainerBuilder::BuildStep& step : builder.steps) {
        if (step.callback) {
            RunLogged("a build callback of the container", [&] { step.callback(*this); });
        } else {
            Service& service = services[step.service];
            RunLogged("the injection of " + TypeName(*service.recipe.type), [&] { InstanceOf(service); });
        }
    }
}

void Container::StartEntryPoints() {
    for (const Service& service : services) {
        // An entry point whose construction failed has no instance and is skipped.
        if (!service.recipe.start || !service.instance) continue;
        RunLogged(TypeName(*service.recipe.type), [&] { service.recipe.start(service.instance); });
    }
}

void Container::Inject(Object& root) {
    const std::vector<Component*> found = root.FindAllInChildren<Component>(Search::IncludeInactive);
    for (Component* component : found) component->Guard([&] { InjectOnce(*component); });
}

void* Container::ResolveType(const std::type_info& type) {
    const auto offer = offers.find(type);
    if (offer == offers.end()) throw InvalidOperationError(TypeName(type) + " is not registered in the container");
    // A base may lie at another address than the whole object, and Resolve casts the void pointer
    // straight to the requested type, so it must be converted here.
    return offer->second.convert(InstanceOf(services[offer->second.service]));
}

void* Container::InstanceOf(Service& service) {
    const detail::ServiceRecipe& recipe = service.recipe;
    if (service.instance && recipe.lifetime != Lifetime::Transient) return service.instance;
    // If A needs B and B needs A, the second request for A finds the flag set and throws. Each
    // level clears its own flag on the way out, so a later request can try again.
    if (std::exchange(service.underConstruction, true)) {
        throw InvalidOperationError(TypeName(*recipe.type) + " depends on itself");
    }
    try {
        instances.push_back(recipe.create(*this));
    } catch (...) {
        service.underConstruction = false;
        throw;
    }
    service.underConstruction = false;
    // Stored before injection, so two scene components that need each other each get the other's
    // pointer instead of recursing.
    service.instance = instances.back().get();
    if (recipe.asComponent) {
        // Its own failure is its own: those who asked for it still get it.
        Component& component = recipe.asComponent(service.instance);
        component.Guard([&] { InjectOnce(component); });
    }
    return service.instance;
}

void Container::InjectOnce(Component& component) {
    // Marked before the injection runs, so a component that fails is not tried again.
    if (!component.Type().inject || !injected.insert(component.GetHandle()).second) return;
    // Expired handles are swept only once the set has more than doubled: after a sweep that leaves
    // 100, the next comes at 201. This keeps the average cost of an insertion low.
    if (injected.size() > 2 * injectedAfterSweep) {
        std::erase_if(injected, [](Handle handle) { return handle.Expired(); });
        injectedAfterSweep = injected.size();
    }
    component.InjectFrom(*this);
}

}  // namespace zarv
