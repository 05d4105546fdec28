#pragma once

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/scene/application.h"
#include "game/framework/r_behaviour.h"

namespace zarv::inline Calvane::inline Core {

/// Gives `T`, the deriving class, a global way to its one component in the scenes.
template <class T>
class Singleton : public RBehaviour {
public:
    /// Null while no active object carries one.
    static T* Instance() {
        if (!*instance) *instance = FindInScenes<T>();
        return instance->Get();
    }

private:
    static inline Static<Ref<T>> instance;
};

/// As `Singleton`, but where the scenes have no `T` it makes one that outlives them. Once the application quits or any
/// `T` is destroyed there is none for good. A `T` that overrides `OnDestroy` calls this one.
template <class T>
class SingletonSelfCreator : public RBehaviour {
public:
    static T* Instance() {
        if (IsShuttingDown()) {
            Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", FullTypeName(typeid(T)));
            return nullptr;
        }
        if (!*instance) *instance = FindInScenes<T>();
        if (!*instance) {
            Object& object = Object::Create(TypeName<T>());
            KeepAcrossScenes(object);
            object.Add<T>([](T& created) { *instance = created; });
        }
        return instance->Get();
    }

    /// Lets tear-down code skip `Instance` and its warning.
    static bool IsShuttingDown() { return *wasDestroyed || Application::IsQuitting(); }

    void OnDestroy() override { *wasDestroyed = true; }

private:
    static inline Static<Ref<T>> instance;
    static inline Static<bool> wasDestroyed;
};

}  // namespace zarv::inline Calvane::inline Core
