/*
 * Registers nothing; the registry passed in is left untouched.
 */
#include "engine/injection/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterInjection(Registry&) {}

}  // namespace zarv
