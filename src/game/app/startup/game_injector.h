#pragma once

#include "game/framework/r_behaviour.h"

namespace zarv {

/// Marks an object of the game scene whose components, and those below it, take dependencies.
class Injector : public Component {};

/// Injects every active marked object as the container is built. The level system does so for the levels.
class GameInjector : public RBehaviour {
public:
    void Construct(Resolver& resolver);
};

}  // namespace zarv
