#pragma once

#include <typeinfo>

#include "engine/core/tracked.h"

namespace zarv {

class Object;

/// Hands out dependencies. A component asks for its own with a public `void Construct(Dependency&...)`;
/// it may ask for the `Resolver` itself.
class Resolver : public Tracked {
public:
    /// Throws when nothing is registered as `T`.
    template <class T>
    T& Resolve() {
        if constexpr (std::is_same_v<T, Resolver>) {
            return *this;
        } else {
            return *static_cast<T*>(ResolveType(typeid(T)));
        }
    }

    /// Calls `Construct` on every component of the object and its descendants, inactive ones included.
    virtual void Inject(Object& root) = 0;

private:
    /// A pointer to exactly that type.
    virtual void* ResolveType(const std::type_info& type) = 0;
};

}  // namespace zarv
