#include "game/puzzles/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterPuzzles(Registry& registry) {
    (void)registry;
}

}  // namespace zarv
