/*
 * Declares the teleport registration; a forward-declared Registry is enough for a reference.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterTeleport(Registry& registry);

}  // namespace zarv
