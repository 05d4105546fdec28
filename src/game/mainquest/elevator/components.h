/*
 * Declares the call that registers the elevator's components, signs included.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterElevator(Registry& registry);

}  // namespace zarv
