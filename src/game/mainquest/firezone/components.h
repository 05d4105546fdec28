/*
 * Declares the call that registers the fire zone's components.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterFireZone(Registry& registry);

}  // namespace zarv
