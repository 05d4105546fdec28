/*
 * Stores component types, systems and content loaders and looks them up by name or phase. It keeps
 * bare pointers to the types, which must outlive it.
 */
#include "engine/scene/registry.h"

#include "engine/core/log.h"

namespace zarv {

void Registry::AddType(const ComponentType& type) {
    // Adding the same type twice does no harm, as the pointers match; another type under a taken
    // name throws, and the first stays.
    if (types.try_emplace(type.name, &type).first->second != &type) {
        throw InvalidOperationError(fmt::format("two components are named {}", type.name));
    }
}

Registry& Registry::AddSystem(Phase phase, void (*run)()) {
    systems.emplace(phase, run);
    return *this;
}

Registry& Registry::AddContentFolder(std::string folder, void (*load)(const std::string&)) {
    contentFolders[std::move(folder)] = load;
    return *this;
}

const ComponentType* Registry::FindType(std::string_view name) const {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

const Registry::Shorthand* Registry::FindShorthand(std::string_view key) const {
    const auto found = shorthands.find(key);
    return found == shorthands.end() ? nullptr : &found->second;
}

void Registry::RunSystems(Phase phase) const {
    // Systems of one phase run in the order they were added, which a multimap keeps for equal
    // keys.
    for (auto [system, end] = systems.equal_range(phase); system != end; ++system) {
        // Caught per system, so that one failure does not stop the rest of the phase.
        try {
            system->second();
        } catch (...) {
            Log::CurrentException("an engine system");
        }
    }
}

}  // namespace zarv
