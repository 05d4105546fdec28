/*
 * Declares the call that registers the condition components with a Registry.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterConditions(Registry& registry);

}  // namespace zarv
