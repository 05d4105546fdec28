/*
 * Registers no components for persistence; the registry is left unchanged.
 */
#include "game/persistence/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterPersistence(Registry&) {}

}  // namespace zarv
