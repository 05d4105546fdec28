#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component_type.h"

namespace zarv {

/// Where in the frame an engine system runs. The order here is the order in the frame.
enum class Phase {
    /// Before anything else.
    Input,
    /// In each physics step, after the components' fixed updates.
    Physics,
    /// After the components' updates.
    Tweens,
    Navigation,
    Animation,
    /// After the components' late updates.
    Tails,
    Cameras,
    Effects,
    Layout,
    Audio,
    /// On pause, focus loss and quit, after every component has heard of it.
    Suspend,
};

/// The components that content may name and the systems that the frame loop runs. Each folder adds its own in its
/// components.cpp.
class Registry {
public:
    /// What a key such as "model" on an object in content stands for.
    struct Shorthand {
        const ComponentType* type;
        std::string field;
    };

    template <class... T>
    Registry& Add() {
        (AddType(ComponentTypeOf<T>()), ...);
        return *this;
    }

    /// Lets content write `"key": value` on an object for that component. A JSON object gives the component's
    /// fields; any other value sets `field`.
    template <class T>
    Registry& AddShorthand(std::string key, std::string field = {}) {
        shorthands[std::move(key)] = {&ComponentTypeOf<T>(), std::move(field)};
        return *this;
    }

    Registry& AddSystem(Phase phase, void (*run)());

    /// Tells the check of all content how to load the files of a folder, such as "models". `load` gets each file's
    /// address (its path below the folder, without the extension) and throws when the file is broken.
    Registry& AddContentFolder(std::string folder, void (*load)(const std::string& address));

    const ComponentType* FindType(std::string_view name) const;
    const Shorthand* FindShorthand(std::string_view key) const;
    const auto& Types() const { return types; }
    const auto& ContentFolders() const { return contentFolders; }
    void RunSystems(Phase phase) const;

private:
    void AddType(const ComponentType& type);

    std::map<std::string, const ComponentType*, std::less<>> types;
    std::map<std::string, Shorthand, std::less<>> shorthands;
    std::multimap<Phase, void (*)()> systems;
    std::map<std::string, void (*)(const std::string&)> contentFolders;
};

}  // namespace zarv
