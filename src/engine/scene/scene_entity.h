#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/ref.h"

namespace zarv {

class Component;
class Object;
class Transform;

enum class Search { ActiveOnly, IncludeInactive };

namespace detail {

enum class Reach { Own, Down, Up, Scenes };

/// Finds the components of one class or interface. It remembers the answer of `dynamic_cast` for each component type.
class ComponentFilter {
public:
    explicit ComponentFilter(void* (*cast)(Component*)) : cast(cast) {}

    void* First(const Object* from, Reach reach, Search search);
    std::vector<void*> All(const Object* from, Reach reach, Search search);

private:
    /// What a search of all scenes found, kept for as long as no change touches a type that might match.
    struct Kept {
        bool valid = false;
        std::uint64_t revision = 0;
        std::vector<void*> found;
    };

    void* Match(int type, Component& component);
    /// Whether `kept` stands at revision `now`; if so, it is brought up to it.
    bool Holds(Kept& kept, std::uint64_t now) const;

    void* (*cast)(Component*);
    /// By the component type's index: where in such a component the match lies, or one of the marks in
    /// scene_entity.cpp. Every search of a class keeps one for every type there is, so it is kept short.
    std::vector<std::int16_t> offsetByType;
    /// By the search's kind.
    std::array<Kept, 2> keptFirst;
    std::array<Kept, 2> keptAll;
};

template <class T, class Base = Component>
ComponentFilter& FilterFor() {
    static ComponentFilter filter([](Base* component) -> void* { return dynamic_cast<T*>(component); });
    return filter;
}

template <class T>
T* FindFirst(const Object* from, Reach reach, Search search) {
    return static_cast<T*>(FilterFor<T>().First(from, reach, search));
}

template <class T>
std::vector<T*> FindEvery(const Object* from, Reach reach, Search search) {
    std::vector<T*> found;
    for (void* match : FilterFor<T>().All(from, reach, search)) found.push_back(static_cast<T*>(match));
    return found;
}

}  // namespace detail

/// What objects and components have in common: the way to the object, and the searches that start at it.
/// A search takes a class or an interface, includes the object itself and goes depth first in hierarchy order.
/// It returns plain pointers, null for none; keep one beyond the call only as a `Ref`.
class SceneEntity : public Tracked {
public:
    SceneEntity(const SceneEntity&) = delete;
    SceneEntity& operator=(const SceneEntity&) = delete;

    Object& GetObject() const { return *hostObject; }
    Transform& GetTransform() const { return *hostTransform; }

    template <class T>
    T* Find() const {
        return detail::FindFirst<T>(hostObject, detail::Reach::Own, Search::IncludeInactive);
    }
    template <class T>
    std::vector<T*> FindAll() const {
        return detail::FindEvery<T>(hostObject, detail::Reach::Own, Search::IncludeInactive);
    }
    /// Like `Find`, but throws when the object has no such component.
    template <class T>
    T& Require() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    /// `ActiveOnly` skips the descendants that are switched off; the object itself is always searched.
    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const {
        return detail::FindFirst<T>(hostObject, detail::Reach::Down, search);
    }
    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) const {
        return detail::FindEvery<T>(hostObject, detail::Reach::Down, search);
    }

    template <class T>
    T* FindInParents(Search search = Search::IncludeInactive) const {
        return detail::FindFirst<T>(hostObject, detail::Reach::Up, search);
    }
    template <class T>
    std::vector<T*> FindAllInParents(Search search = Search::IncludeInactive) const {
        return detail::FindEvery<T>(hostObject, detail::Reach::Up, search);
    }

    /// Lets a task run on unawaited, owned by this unless it has an owner already.
    template <class T>
    void Run(const Task<T>& task) const {
        task.OwnedBy(this).Forget();
    }

protected:
    SceneEntity() = default;

private:
    friend class Object;

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Object* hostObject = nullptr;
    Transform* hostTransform = nullptr;
};

/// The first such component in all loaded scenes, or null.
template <class T>
T* FindInScenes(Search search = Search::ActiveOnly) {
    return detail::FindFirst<T>(nullptr, detail::Reach::Scenes, search);
}

template <class T>
std::vector<T*> FindAllInScenes(Search search = Search::ActiveOnly) {
    return detail::FindEvery<T>(nullptr, detail::Reach::Scenes, search);
}

}  // namespace zarv
