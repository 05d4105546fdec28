#pragma once

#include "game/framework/r_behaviour.h"

namespace zarv {

class IGetInjected {
public:
    virtual Object& GetInjectedObject() const = 0;

protected:
    virtual ~IGetInjected() = default;
};

/// Marks an object of the game scene whose components, and those below it, take dependencies.
class Injector : public Component, public IGetInjected {
public:
    Object& GetInjectedObject() const override { return GetObject(); }
};

/// Injects every active marked object as the container is built. The level system does so for the levels.
class GameInjector : public RBehaviour {
public:
    void Construct(Resolver& resolver);

    /// The marked objects that are active, each once.
    static std::vector<Ref<Object>> FindAllInjectors();
};

}  // namespace zarv
