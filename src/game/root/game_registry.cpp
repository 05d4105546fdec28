/*
 * Fills one registry with the engine's components, then the game's, and returns it.
 */
#include "game/root/game_registry.h"

#include "engine/components.h"
#include "game/root/components.h"

namespace zarv {

Registry GameRegistry() {
    Registry registry;
    RegisterEngine(registry);
    RegisterGame(registry);
    return registry;
}

}  // namespace zarv
