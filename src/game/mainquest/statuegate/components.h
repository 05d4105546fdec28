/*
 * Declares the one call through which the statue gate takes a registry.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterStatueGate(Registry& registry);

}  // namespace zarv
